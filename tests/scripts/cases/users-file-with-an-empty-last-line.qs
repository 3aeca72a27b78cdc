# A users file with one empty line after its last row loads as it would without it.
answer Yes
click Enter
dump
