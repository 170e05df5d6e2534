#!/usr/bin/env python3
"""Builds the game's pictures, sounds and fonts. Run it after build_world.py."""

import argparse
import sys
from pathlib import Path

from art import addons, competitions, copies, crests, effects, music
from art import offers, packs, player_cards, portraits, stadiums, tactics
from art.pipeline import Step, run
from world.files import CONTENT, ContentError, read_json

PACKAGES = CONTENT.parent / "node_modules"
FONT_WEIGHTS = ("Regular", "Medium", "Bold", "ExtraBold", "Black")


def code(*modules: str) -> list[Path]:
    return [CONTENT / "generators" / "art" / f"{module}.py" for module in modules]


def section(name: str) -> dict:
    """The entries of one section of the configuration, by key."""
    files = sorted((CONTENT / "config" / name).glob("*.json"))
    return {file.stem: read_json(file) for file in files}


def drawing_steps(out: Path) -> list[Step]:
    leagues = section("team").values()
    colors = {club["name_en"]: club["colors"] for league in leagues for club in league["team"]}
    badges = code("svg", "shields", "emblems")
    people = code("svg", "portraits", "looks", "faces", "hair", "outfits")
    return [
        Step("crests", badges + code("crests"), crests.build, (colors,)),
        Step("competitions", badges + code("competitions", "trophies"), competitions.build),
        Step("cards", code("svg", "player_cards"), player_cards.build),
        Step("tactics", code("svg", "tactics"), tactics.build),
        Step("stadiums", code("svg", "scenery", "arenas", "stadiums"), stadiums.build),
        Step("addons", code("svg", "addons"), addons.build),
        Step("players", people, portraits.players, (read_json(out / "portraits.json"), colors)),
        Step("kits", people, portraits.kits, (colors,)),
        Step("staff", people, portraits.staff, (section("staff"), colors)),
    ]


def shop_steps() -> list[Step]:
    icons = {name: (CONTENT / f"pictures/icons/{name}.svg").read_text() for name in offers.COLORS}
    return [
        Step("packs", code("svg", "emblems", "player_cards", "packs"), packs.build),
        Step("offers", code("svg", "packs", "offers"), offers.build, (icons,)),
    ]


def sound_steps() -> list[Step]:
    return [
        Step("effects", code("synth", "effects"), effects.build),
        Step("music", code("synth", "music"), music.build),
    ]


def copy_steps() -> list[Step]:
    folder = CONTENT / "pictures"
    pictures = sorted(file for file in folder.rglob("*") if file.suffix in (".svg", ".png"))
    fonts = [PACKAGES / f"vazirmatn/fonts/ttf/Vazirmatn-{weight}.ttf" for weight in FONT_WEIGHTS]
    flags = {
        name: PACKAGES / f"flag-icons/flags/4x3/{nation['code']}.svg"
        for name, nation in read_json(CONTENT / "nations.json").items()
    }
    return [
        Step("pictures", code("copies") + pictures, copies.pictures, (folder, pictures)),
        Step("fonts", code("copies") + fonts, copies.fonts, (fonts,)),
        Step("flags", code("copies") + list(flags.values()), copies.flags, (flags,)),
    ]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the built content folder")
    out = parser.parse_args().out
    try:
        run(drawing_steps(out) + shop_steps() + sound_steps() + copy_steps(), out)
    except ContentError as error:
        sys.exit(f"Broken content: {error}")


if __name__ == "__main__":
    main()
