# Stored texts load as they are when they are valid numbers ("08" gives 8);
# Tries outside 2 to 15, texts that are not numbers and a slider outside 1 to
# 10 load as their defaults. Exit Program, answered No, writes all four.
dump
answer Yes
click Enter
dump
answer No
close
