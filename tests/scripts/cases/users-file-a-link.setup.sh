mkdir elsewhere
mv Users.quillet elsewhere/Users.quillet
ln -s elsewhere/Users.quillet Users.quillet
printf "old" > elsewhere/old-version
