# User rows in the dump: loaded cells are strings, each in quotes with \" and \\.
answer Yes
click Enter
dump
