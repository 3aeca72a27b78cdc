# Menu entries, and how names are looked up while the about box is shown.
menu Help
menu About
# The about box has no Exit: the name is found on the screen below it.
focus Exit
dump
click cmdOK
menu About
click frmAbout.cmdOK
click Form5.Exit
