# A file that is not a users file: the load fails and the first registration starts.
answer Yes
click Enter
dump
