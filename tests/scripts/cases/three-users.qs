# A users file of three users: k = 4 and the users menu, no administrator message.
answer Yes
click Enter
dump
# Names compare exactly: another letter case is not found and counts nothing.
click Login
set Text1 ann
set Text2 Lee
set Text3 pass99
click AcceptBut
dump
# Register after a log-in runs under the registration caption again.
click Register
dump
