# Tries set outside 2 to 15 without leaving the field: Register says why and
# does not start.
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
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
set Tries 16
focus Command1
click Command1
click Register
dump
