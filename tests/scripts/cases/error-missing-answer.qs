# The queued No answers the first Initialization question; the second finds
# no answer left.
answer No
click Enter
click ExitBut
click Enter
