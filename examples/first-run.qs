# A first run of Quillet: the administrator registers with four entries (the
# settings file beside this script asks for two timed ones), looks at the
# administration screen, and logs in again from the users menu.
answer No
click Enter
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
dump
click Command1
click Login
type Text1 Ann 0.11
key Text1 Enter
type Text2 Lee 0.11
key Text2 Enter
type Text3 pass99 0.11
key Text3 Enter
click AcceptBut
click Command1
answer No
click Exit
