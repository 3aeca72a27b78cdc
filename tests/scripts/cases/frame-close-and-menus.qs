# Help and About on the screens that have them; closing each window through its
# frame does what the screen's own way out does.
menu Help
menu About
click cmdOK
answer No
click Enter
menu About
click cmdOK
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
# The administration screen: closed like Users Menu.
menu Help
slide 2
close
dump
menu About
click cmdOK
# The entry screen: closed like its Exit.
click Login
close
# The applications screen: closed like its Exit Program.
click Login
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
click Command2
answer No
close
