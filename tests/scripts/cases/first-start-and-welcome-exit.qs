# First start with an empty settings store and no users file: the defaults, the
# first registration's screen, Exit back to the welcome screen (nobody is
# registered), and Exit there, which saves nothing.
dump
answer No
click Enter
dump
click Form1.ExitBut
dump
click Exit
