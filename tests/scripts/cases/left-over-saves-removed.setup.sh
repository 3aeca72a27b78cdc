printf '"half a row' > Users.quillet.saving-0a1b2c3d
printf 'not a save' > Users.quillet.saving-short
mkdir Users.quillet.saving-z9y8x7w6
ln -s Users.quillet Users.quillet.saving-linklink
