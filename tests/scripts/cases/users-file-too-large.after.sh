test "$(wc -c < Users.quillet.bak)" -eq 199994 && test "$(stat -c %a Users.quillet.bak)" = 640 &&
    test "$(stat -c %a Users.quillet)" = 640
