# Names that would split or lose a row of the users file are refused at the
# first entry: "999", a character whose enciphered code is a quote (× first),
# code 255, characters outside the single-byte set, more than 27 characters.
answer No
click Enter
set Text1 999
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 Lee
set Text3 "×pass"
click AcceptBut
set Text1 "ÿann"
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 "日本"
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 "Jbjfsknzczc jc kvm dwbbkvswXX"
set Text3 pass99
click AcceptBut
set Text1 Zoë
set Text2 "O'Neil"
set Text3 "999x"
click AcceptBut
dump
