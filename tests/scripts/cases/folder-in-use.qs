# Another copy of Quillet, on another machine sharing this folder, holds the
# folder's lock: the driver says so and ends before reading or writing anything.
click Enter
