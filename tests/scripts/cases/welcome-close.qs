# Closing the welcome screen through its frame ends the run like its Exit: nothing is saved.
close
