chmod 444 Users.quillet
