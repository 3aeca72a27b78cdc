# The settings file is a link to a device: Exit Program says the settings could
# not be saved, and why; the link and the device are left as they were.
answer Yes
click Enter
answer No
click Exit
