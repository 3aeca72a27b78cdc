# The first entry of a registration is checked before it counts.
answer No
click Enter
# A name of one letter.
set Text1 A
set Text2 Lee
set Text3 pass99
click AcceptBut
dump
# Two letters each are enough.
set Text1 Al
set Text2 Le
set Text3 pw
click AcceptBut
dump
