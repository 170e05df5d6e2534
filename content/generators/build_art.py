#!/usr/bin/env python3
"""Builds the game's pictures, sounds and fonts. Run it after build_world.py."""

import argparse
from pathlib import Path

from art import copies
from art.pipeline import Step, run

CONTENT = Path(__file__).resolve().parent.parent
CODE = CONTENT / "generators" / "art"
PACKAGES = CONTENT.parent / "node_modules"
FONT_WEIGHTS = ("Regular", "Medium", "Bold", "ExtraBold", "Black")


def copy_steps() -> list[Step]:
    code = CODE / "copies.py"
    folder = CONTENT / "pictures"
    pictures = sorted(file for file in folder.rglob("*") if file.suffix in (".svg", ".png"))
    fonts = [PACKAGES / f"vazirmatn/fonts/ttf/Vazirmatn-{weight}.ttf" for weight in FONT_WEIGHTS]
    return [
        Step("pictures", [code, *pictures], copies.pictures, (folder, pictures)),
        Step("fonts", [code, *fonts], copies.fonts, (fonts,)),
    ]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the built content folder")
    out = parser.parse_args().out
    run(copy_steps(), out)


if __name__ == "__main__":
    main()
