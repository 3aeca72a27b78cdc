! test -e Users.quillet.saving-0a1b2c3d && test -f Users.quillet.saving-short &&
    test -d Users.quillet.saving-z9y8x7w6 && test -L Users.quillet.saving-linklink && test -f Users.quillet
