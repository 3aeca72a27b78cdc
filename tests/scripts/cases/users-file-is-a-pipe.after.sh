test -p Users.quillet && ! test -e Users.quillet.bak
