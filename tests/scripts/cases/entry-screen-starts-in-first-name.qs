# Every time the entry screen opens for an entry, the typing starts in First Name,
# whatever was pressed on it last.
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
# Exit pressed last.
click Login
type Text1 Ann
click ExitBut
click Login
dump
click ExitBut
click Register
dump
click ExitBut
# Accept Entry pressed last, by the default administrator entry.
click Login
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
click Command1
click Login
dump
