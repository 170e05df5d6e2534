"""The data half of the content build: keys, configuration and players."""
