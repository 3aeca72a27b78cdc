# Timing rows in the dump, from a log-in entry (row 1) typed with exact gaps.
answer Yes
click Enter
click Login
# Enter closes the word: intervals and word time rounded to 0.0001 s.
type Text1 Bob 0.12 0.10004
key Text1 Enter
# The focus moving on closes the word: the word time stays unrounded.
type Text2 Lee 0.1 0.02346
focus Text3
dump timing
