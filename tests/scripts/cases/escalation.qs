# Warning and shutdown both at 3. Rejections of any user add up, an acceptance
# starts the count again, and the third consecutive rejection brings the
# imposter alert, the shutdown alert and the save question: Yes writes the
# users, with the 0.001 that verifying Cy put in place of a deviation of 0.
answer Yes
click Enter
# Rejected: Al types too slowly (1), Cy too (2).
click Login
type Text1 Al 0.3
key Text1 Enter
type Text2 Bo 0.3
key Text2 Enter
type Text3 pw 0.3
key Text3 Enter
click AcceptBut
click Login
type Text1 Cy 0.3
key Text1 Enter
type Text2 Di 0.3
key Text2 Enter
type Text3 qx 0.3
key Text3 Enter
click AcceptBut
dump
# Cy with his rhythm: accepted, the applications screen, the count back to 0.
click Login
type Text1 Cy 0.1
key Text1 Enter
type Text2 Di 0.1
key Text2 Enter
type Text3 qx 0.1
key Text3 Enter
click AcceptBut
dump
click Command1
# Three more rejections: the alert comes with the third, not before.
click Login
type Text1 Al 0.3
key Text1 Enter
type Text2 Bo 0.3
key Text2 Enter
type Text3 pw 0.3
key Text3 Enter
click AcceptBut
click Login
type Text1 Al 0.3
key Text1 Enter
type Text2 Bo 0.3
key Text2 Enter
type Text3 pw 0.3
key Text3 Enter
click AcceptBut
dump
click Login
type Text1 Al 0.3
key Text1 Enter
type Text2 Bo 0.3
key Text2 Enter
type Text3 pw 0.3
key Text3 Enter
answer Yes
click AcceptBut
