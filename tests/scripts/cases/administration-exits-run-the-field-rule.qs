# Closing the administration screen through its frame runs the rule of the field
# being left, as its two buttons do: Tries 0 and a warning of "x" are refused and
# never reach the log-in or the stored settings.
answer No
click Enter
type Text1 Ann
type Text2 Lee
type Text3 pass99
click AcceptBut
type Text1 Ann
type Text2 Lee
type Text3 pass99
click AcceptBut
type Text1 Ann 0.12 0.15
type Text2 Lee 0.1 0.2
type Text3 pass99 0.2 0.1 0.1 0.1 0.1
click AcceptBut
type Text1 Ann 0.13 0.14
type Text2 Lee 0.11 0.19
type Text3 pass99 0.2 0.12 0.1 0.09 0.1
click AcceptBut
key Tries Backspace
key Tries 0
close
dump
# A log-in typed with 2-second gaps is timed against Tries 2, and rejected.
click Login
type Text1 Ann 2
type Text2 Lee 2
type Text3 pass99 2
click AcceptBut
# The default administrator entry reaches the administration screen again.
click Login
type Text1 tamberlinex
type Text2 tamberlinex
type Text3 tamberlinex
click AcceptBut
focus warning
set warning x
close
dump
answer No
click Exit
