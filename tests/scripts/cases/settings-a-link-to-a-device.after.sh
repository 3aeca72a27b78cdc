test -L settings.ini && test "$(readlink settings.ini)" = /dev/null && test -c /dev/null
