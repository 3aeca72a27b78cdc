# A whole first run: the administrator registers (Tries 2), sets the
# settings, a second user registers, log-ins are accepted and rejected, and the
# run ends through Exit Program, saving the users and the settings.
answer No
click Enter
# Ann Lee: two untimed entries, then two timed ones 0.1 s and 0.12 s apart.
type Text1 Ann
key Text1 Enter
type Text2 Lee
key Text2 Enter
type Text3 pass99
key Text3 Enter
click AcceptBut
type Text1 Ann
key Text1 Enter
type Text2 Lee
key Text2 Enter
type Text3 pass99
key Text3 Enter
click AcceptBut
type Text1 Ann 0.1
key Text1 Enter
type Text2 Lee 0.1
key Text2 Enter
type Text3 pass99 0.1
key Text3 Enter
click AcceptBut
type Text1 Ann 0.12
key Text1 Enter
type Text2 Lee 0.12
key Text2 Enter
type Text3 pass99 0.12
key Text3 Enter
click AcceptBut
# The administration screen: the settings for the next registrations and log-ins.
dump
set warning 2
key shutdown Backspace
key shutdown 3
focus Tries
key Tries Backspace
key Tries 3
slide 5
click Command1
dump
# Bob Ray: five entries with Tries 3.
click Register
type Text1 Bob
key Text1 Enter
type Text2 Ray
key Text2 Enter
type Text3 secret7
key Text3 Enter
click AcceptBut
type Text1 Bob
key Text1 Enter
type Text2 Ray
key Text2 Enter
type Text3 secret7
key Text3 Enter
click AcceptBut
type Text1 Bob 0.2
key Text1 Enter
type Text2 Ray 0.2
key Text2 Enter
type Text3 secret7 0.2
key Text3 Enter
click AcceptBut
type Text1 Bob 0.22
key Text1 Enter
type Text2 Ray 0.22
key Text2 Enter
type Text3 secret7 0.22
key Text3 Enter
click AcceptBut
type Text1 Bob 0.24
key Text1 Enter
type Text2 Ray 0.24
key Text2 Enter
type Text3 secret7 0.24
key Text3 Enter
click AcceptBut
dump
# Bob logs in with his rhythm: the applications screen.
click Login
type Text1 Bob 0.22
key Text1 Enter
type Text2 Ray 0.22
key Text2 Enter
type Text3 secret7 0.22
key Text3 Enter
click AcceptBut
click Command1
# Ann logs in far too slowly: rejected, back to the users menu.
click Login
type Text1 Ann 0.5
key Text1 Enter
type Text2 Lee 0.5
key Text2 Enter
type Text3 pass99 0.5
key Text3 Enter
click AcceptBut
dump
# Ann logs in with her rhythm: the administration screen, the count back to 0.
click Login
type Text1 Ann 0.11
key Text1 Enter
type Text2 Lee 0.11
key Text2 Enter
type Text3 pass99 0.11
key Text3 Enter
click AcceptBut
click Command2
dump
answer Yes
click Command2
