# The next run: the settings and both users come back.
dump
answer Yes
click Enter
dump
# Two rejections reach the warning of 2, the third the shutdown of 3; a user
# who is not found in between changes nothing.
click Login
type Text1 Bob 0.6
key Text1 Enter
type Text2 Ray 0.6
key Text2 Enter
type Text3 secret7 0.6
click AcceptBut
click Login
type Text1 Bob
type Text2 Ray
type Text3 Secret7
click AcceptBut
click Login
type Text1 Ann 0.6
key Text1 Enter
type Text2 Lee 0.6
key Text2 Enter
type Text3 pass99 0.6
click AcceptBut
dump
click Login
type Text1 Ann 0.6
key Text1 Enter
type Text2 Lee 0.6
key Text2 Enter
type Text3 pass99 0.6
answer No
click AcceptBut
