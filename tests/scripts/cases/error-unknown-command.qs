# An unknown command stops the run at its line.
dump timing

frobnicate
click Exit
