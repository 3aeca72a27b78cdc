# The check box Learn: a stored value other than 0 or 1 loads as off; a click
# turns it on. With it on, an accepted log-in close to the signature moves the
# row's means and deviations toward the typing, and the saved users file and
# settings keep them.
answer No
click Enter
type Text1 Ann
type Text2 Lee
type Text3 pass99
click AcceptBut
type Text1 Ann
type Text2 Lee
type Text3 pass99
click AcceptBut
type Text1 Ann 0.12 0.15
type Text2 Lee 0.1 0.2
type Text3 pass99 0.2 0.1 0.1 0.1 0.1
click AcceptBut
type Text1 Ann 0.13 0.14
type Text2 Lee 0.11 0.19
type Text3 pass99 0.2 0.12 0.1 0.09 0.1
click AcceptBut
dump
click Learn
dump
click Command1
click Login
type Text1 Ann 0.125 0.145
type Text2 Lee 0.105 0.195
type Text3 pass99 0.2 0.11 0.1 0.095 0.1
click AcceptBut
dump
click Command1
answer Yes
click Exit
