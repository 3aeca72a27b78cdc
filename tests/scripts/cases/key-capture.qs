# Tries 3, first registration: entries 1 and 2 are not timed, entry 3 goes to row 3.
answer No
click Enter
# Refusals during an untimed entry still empty the field.
type Text1 Ann
key Text1 Left
type Text1 Ann
key Text1 Backspace
type Text1 Ann
key Text1 Delete
type Text2 ABCDEFGHIJKLMNOP
dump
key Text2 Enter
dump
dump timing
click IgnoreBut
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
set Text1 Ann
set Text2 Lee
set Text3 pass99
click AcceptBut
# Timed: Shift is not counted; Home counts and puts nothing in; Tab closes the
# word through the next field's GotFocus, unrounded.
key Text1 Shift
key Text1 A
wait 0.1
key Text1 n
wait 0.2
key Text1 Home
wait 0.0123456
key Text1 n
key Text1 Tab
dump timing
# Fifteen keys and Enter: intervals in columns 1 to 14, the word time in 15.
type Text2 ABCDEFGHIJKLMNO 0.01
key Text2 Enter
# Enter in an empty field writes 0 keys.
key Text3 Enter
dump timing
dump
