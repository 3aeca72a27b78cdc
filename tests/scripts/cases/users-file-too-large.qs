# A users file larger than 30 full rows can be is not read: it loads as none,
# and the save keeps it whole as Users.quillet.bak before it writes the new one.
answer Yes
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
click Command1
answer Yes
click Exit
