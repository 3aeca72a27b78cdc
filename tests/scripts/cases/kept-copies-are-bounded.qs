# Ten earlier users files are kept already: a save that would keep an eleventh
# is refused and says why; no kept copy is removed.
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
click Command1
answer Yes
click Exit
