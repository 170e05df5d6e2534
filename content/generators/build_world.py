#!/usr/bin/env python3
"""Builds the game's data from content/: keys, server configuration and the players database."""

import argparse
import sys
from pathlib import Path

from world.files import CONTENT, ContentError, mirror, read_checked, write_if_changed
from world.keys import load_or_create_keys


def build(out):
    out.mkdir(parents=True, exist_ok=True)
    load_or_create_keys(out / "keys.json")
    mirror(CONTENT / "config", out / "config")
    mirror(CONTENT / "server", out / "server")
    write_if_changed(out / "markets.json", read_checked(CONTENT / "markets.json"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of the built content")
    try:
        build(parser.parse_args().out)
    except ContentError as error:
        sys.exit(f"Broken content: {error}")


if __name__ == "__main__":
    main()
