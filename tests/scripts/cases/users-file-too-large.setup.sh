# One cell of 199,990 letters: a single row, but larger than any users file.
{ printf '"'; head -c 199990 /dev/zero | tr '\0' a; printf '"\r\n'; } > Users.quillet
chmod 640 Users.quillet
