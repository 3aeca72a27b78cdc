# The settings come from the file named by --settings; Exit on the welcome
# screen leaves that file as it was.
dump
click Exit
