# Tries 2: four accepted entries, the last two timed into rows 2 and 1.
answer No
click Enter
dump
# Entry 1 and 2: counted, not timed.
type Text1 Ann
key Text1 Enter
type Text2 Lee
key Text2 Enter
type Text3 pass99
key Text3 Enter
click AcceptBut
dump
type Text1 Ann
key Text1 Enter
type Text2 Lee
key Text2 Enter
type Text3 pass99
key Text3 Enter
click AcceptBut
dump timing
# Entry 3: row 2.
type Text1 Ann 0.12 0.15
key Text1 Enter
type Text2 Lee 0.1 0.2
key Text2 Enter
type Text3 pass99 0.2 0.1 0.1 0.1 0.1
key Text3 Enter
click AcceptBut
dump timing
# Entry 4: row 1, the password closed by clicking Accept Entry.
type Text1 Ann 0.10 0.20
key Text1 Enter
type Text2 Lee 0.1 0.2
key Text2 Enter
type Text3 pass99 0.2 0.1 0.1 0.1 0.3
click AcceptBut
dump timing
dump
click Command1
dump
answer Yes
click Exit
