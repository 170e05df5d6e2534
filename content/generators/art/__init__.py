"""Generators of the game's pictures and sounds."""
