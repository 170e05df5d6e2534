"""Files that are copied or converted rather than drawn: hand-made pictures, flags and fonts."""

import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FLAG_WIDTH = 320


def pictures(folder: Path, files: list[Path]):
    for file in files:
        key = file.relative_to(folder)
        yield f"pictures/{key}", file.read_bytes()
        if key.parts[0] == "web" and key.suffix == ".svg":
            yield f"pictures/{key.with_suffix('.png')}", _to_png(file)


def flags(files: dict[str, Path]):
    """Flags become PNG because QtSvg draws some of them wrongly."""
    with ThreadPoolExecutor() as pool:
        images = pool.map(lambda file: _to_png(file, f"--width={FLAG_WIDTH}"), files.values())
        for nation, image in zip(files, images):
            yield f"pictures/flags/{nation.lower()}.png", image


def fonts(files: list[Path]):
    for file in files:
        yield f"fonts/{file.name}", file.read_bytes()


def svg_to_png(text: str, *options: str) -> bytes:
    return subprocess.check_output(["rsvg-convert", *options], input=text.encode())


def _to_png(file: Path, *options: str) -> bytes:
    return subprocess.check_output(["rsvg-convert", *options, file])
