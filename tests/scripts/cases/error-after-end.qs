click Exit
# Comments and blank lines may follow the end of the program; a command may not.

dump
