# The users file's place is taken by a pipe: loading neither waits nor reads,
# and the save at Exit Program leaves the pipe alone and says why.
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
