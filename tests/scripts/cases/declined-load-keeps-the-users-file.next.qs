# The next start finds the new file of one user.
answer Yes
click Enter
dump
