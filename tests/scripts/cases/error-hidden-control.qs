# The entry screen's fields cannot be typed into while the welcome screen is shown.
key Text1 A
