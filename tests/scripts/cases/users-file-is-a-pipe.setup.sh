mkfifo Users.quillet
