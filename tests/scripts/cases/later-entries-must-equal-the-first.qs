# Tries 2. A later entry that differs, even in letter case, is not counted.
answer No
click Enter
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 ann
set Text2 Lee
set Text3 pass99
click AcceptBut
dump
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
dump
# Ignore Entry keeps the count; Exit abandons the registration.
set Text1 Ann
click IgnoreBut
dump
click ExitBut
dump
