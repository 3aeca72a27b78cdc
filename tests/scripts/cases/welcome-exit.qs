# First start with an empty settings store: the state before Enter Program,
# then Exit on the welcome screen, which ends the run and saves nothing.
dump
click Exit
