# Enter Program on a first start, declining the users file: the registration of
# the administrator begins, with the administrator notice over the entry screen.
answer No
click Enter
dump
dump timing
