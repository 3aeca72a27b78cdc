# A row cut short by the end of the file is kept; logging in against it says
# so instead of deciding, and is not counted as a rejection.
answer Yes
click Enter
dump
click Login
set Text1 Bob
set Text2 Ray
set Text3 secret7
click AcceptBut
dump
