# A sixteenth key is taken; Enter after it is refused for length, and so is a
# sixteen-key word closed by the focus moving on.
answer No
click Enter
type Text1 ABCDEFGHIJKLMNOP
key Text1 Enter
dump
type Text1 ABCDEFGHIJKLMNOP
focus Text2
dump
type Text3 ABCDEFGHIJKLMNOP
click AcceptBut
dump
