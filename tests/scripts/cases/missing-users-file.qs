# Yes without a users file: the load reports it, then the first registration.
answer Yes
click Enter
dump
