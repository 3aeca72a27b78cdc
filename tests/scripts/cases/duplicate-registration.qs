# A registration with the names and password of a registered user is refused at
# its first entry; the same names with another password are accepted. In
# registration mode the default administrator password is registered like any
# other entry.
answer Yes
click Enter
click Register
dump
set Text1 Al
set Text2 Bo
set Text3 pw
click AcceptBut
dump
set Text1 Al
set Text2 Bo
set Text3 pw2
click AcceptBut
dump
click ExitBut
click Register
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
set Text1 tamberlinex
set Text2 tamberlinex
set Text3 tamberlinex
click AcceptBut
dump
