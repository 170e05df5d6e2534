#!/usr/bin/env python3
"""Builds the game's data from content/: keys, server configuration and the players database."""

import argparse
import sys
from pathlib import Path

from world.assets import write_players, write_portrait_list
from world.checks import check_players
from world.files import CONTENT, ContentError, mirror, read_checked, write_if_changed
from world.keys import load_or_create_keys
from world.picks import fill_picks
from world.players import PlayersGenerator
from world.sources import Sources


def build(out):
    out.mkdir(parents=True, exist_ok=True)
    keys = load_or_create_keys(out / "keys.json")
    mirror(CONTENT / "server", out / "server")
    write_if_changed(out / "markets.json", read_checked(CONTENT / "markets.json"))

    sources = Sources()
    cards = PlayersGenerator(sources).generate()
    check_players(sources, cards)
    mirror(CONTENT / "config", out / "config", lambda data: fill_picks(data, cards))
    write_players(out / "PlayersData", cards, sources.clubs, keys["playerParseDataKey"])
    write_portrait_list(out / "portraits.json", cards)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of the built content")
    try:
        build(parser.parse_args().out)
    except ContentError as error:
        sys.exit(f"Broken content: {error}")


if __name__ == "__main__":
    main()
