test "$(stat -c %a Users.quillet)" = 444 && test "$(ls | grep -c saving)" -eq 0
