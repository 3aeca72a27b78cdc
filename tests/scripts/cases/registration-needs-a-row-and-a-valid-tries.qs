# Tries set outside 2 to 15 without leaving the field: neither Register nor
# Log In starts, and each says why.
answer No
click Enter
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Tries 1
click Form4.Command1
click Register
dump
click Login
dump
