# Files that saves killed half-way left in the folder are removed at start-up,
# once the folder is this copy's; nothing else is.
answer Yes
click Enter
