# The settings file's place is taken by a folder: Exit Program says the
# settings could not be saved, and why, and the run ends as usual.
answer Yes
click Enter
answer No
click Exit
