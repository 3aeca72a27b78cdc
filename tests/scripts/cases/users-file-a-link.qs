# The users file is a link to a file in another folder: the save writes that
# file, beside which its new version is made, and the link stays.
answer Yes
click Enter
answer Yes
click Exit
