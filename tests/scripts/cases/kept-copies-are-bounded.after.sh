test "$(cat Users.quillet.bak Users.quillet.bak10)" = "kept kept 10" && ! test -e Users.quillet.bak11 &&
    test "$(ls | grep -c '^Users.quillet.bak')" -eq 10
