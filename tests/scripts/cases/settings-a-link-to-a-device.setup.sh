ln -s /dev/null settings.ini
