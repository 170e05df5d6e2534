"""Reading the designer's files and writing the built ones."""

import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2]


class ContentError(Exception):
    """Something in content/ that a designer has to put right."""


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError(f"{path}: {error}") from error


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so that nothing that depends on it is rebuilt."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def write_folder(folder, files):
    """Makes `folder` hold exactly `files`, a map from relative path to bytes."""
    folder.mkdir(parents=True, exist_ok=True)
    wanted = {folder / name: data for name, data in files.items()}
    # In reverse order a folder comes after its contents, so it can go once they have.
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_file() and path not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()
    for path, data in wanted.items():
        write_if_changed(path, data)


def read_checked(path):
    """The bytes of a file, which must parse if it is JSON."""
    if path.suffix == ".json":
        read_json(path)
    return path.read_bytes()


def mirror(source, target, fill=lambda data: data):
    paths = [path for path in source.rglob("*") if path.is_file()]
    write_folder(target, {path.relative_to(source): fill(read_checked(path)) for path in paths})
