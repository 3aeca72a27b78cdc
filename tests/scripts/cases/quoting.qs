# Script words and transcript escapes.
answer No
click Enter
# A quoted word keeps its blanks; \" and \\ stand for a quote and a backslash.
set Text1 "Ann \"Q\" \\ # x"
# Typed text: a blank is Space, a character beyond ASCII arrives as injected text.
type Text2 "Zoë Ó"
# Outside quotes every character stands for itself.
set Text3 C:\dir\"x"
# A refusal's prompt has a line break, written \r\n.
key Text3 Left
set Text3 C:\dir\"x"
dump
