# Loading declined, a first user registered, saving accepted: the users file of
# three users that this run never read is kept as Users.quillet.bak, and saying so.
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
answer Yes
click Exit
