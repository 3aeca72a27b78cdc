test -L Users.quillet && test "$(readlink Users.quillet)" = elsewhere/Users.quillet &&
    test -f elsewhere/Users.quillet && test "$(ls elsewhere | wc -l)" -eq 2
