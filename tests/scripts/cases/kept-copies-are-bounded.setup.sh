for n in "" 2 3 4 5 6 7 8 9 10; do printf "kept %s" "$n" > "Users.quillet.bak$n"; done
