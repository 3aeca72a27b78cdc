# The administration screen through the default administrator entry (it needs
# a registered user to reach the users menu: one is registered with Tries 2).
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
dump
# Clearing Tries gives 8 at once; the field shows "8" again only when left.
focus Tries
set Tries ""
dump
focus shutdown
dump
# Typing 12: 1 after the first key, 12 after the second.
key Tries Backspace
key Tries 1
dump
key Tries 2
focus Command1
dump
# 2.5 gives 2 and 3.5 gives 4; a text that is not a number keeps the value.
set warning 2.5
dump
set warning 3.5
dump
set warning abc
dump
# Left with a text that is not a number, or Tries outside 2 to 15: refused,
# the last valid text back, and the focus stays in the field.
focus warning
focus Tries
dump
focus Tries
set Tries 1
focus warning
dump
# A button clicked while a field's value is refused does not act: the focus
# stays in the field, with its last accepted value. The next click acts.
set Tries 16
click Command2
dump
click Command2
dump
click Command1
# The default administrator entry in capitals opens the administration screen.
click Login
set Text1 TAMBERLINEX
set Text2 tamberlinex
set Text3 TamberLineX
click AcceptBut
dump
slide 1
click Command1
dump
click Login
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
slide 1
click Command2
dump
