# A users file its owner made read-only is respected: the save says so and
# leaves it as it is.
answer Yes
click Enter
answer Yes
click Exit
