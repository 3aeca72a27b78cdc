# Thirty users fill the table: Register says so and no registration starts.
answer Yes
click Enter
click Register
dump
