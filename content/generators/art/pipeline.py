"""Runs the steps of the art build, skipping those whose inputs have not changed."""

import hashlib
import json
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable

MANIFEST = "art-manifest.json"

Output = tuple[str, bytes | str]


@dataclass(frozen=True)
class Step:
    """Makes a family of files. `make(*arguments)` yields (path under the output folder, content).

    It runs again only when its arguments or the content of one of its source files change.
    """

    name: str
    sources: list[Path]
    make: Callable[..., Iterable[Output]]
    arguments: tuple = ()

    def fingerprint(self) -> str:
        digest = hashlib.sha256(repr(self.arguments).encode())
        for source in self.sources:
            digest.update(source.read_bytes())
        return digest.hexdigest()


def run(steps: list[Step], out: Path) -> None:
    """Brings `out` up to date, and removes what an earlier run made and this one does not."""
    before = _read_manifest(out)
    after = {step.name: _update(step, before.get(step.name), out) for step in steps}
    for stale in _files(before) - _files(after):
        (out / stale).unlink(missing_ok=True)
    _write(out, MANIFEST, json.dumps(after))


def _update(step: Step, record: dict | None, out: Path) -> dict:
    fingerprint = step.fingerprint()
    if record and record["fingerprint"] == fingerprint:
        if all((out / name).exists() for name in record["files"]):
            return record
    files = []
    for name, content in step.make(*step.arguments):
        _write(out, name, content)
        files.append(name)
    return {"fingerprint": fingerprint, "files": files}


def _read_manifest(out: Path) -> dict:
    try:
        return json.loads((out / MANIFEST).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def _files(manifest: dict) -> set[str]:
    return {name for record in manifest.values() for name in record["files"]}


def _write(out: Path, name: str, content: bytes | str) -> None:
    if ".." in Path(name).parts:
        raise ValueError(f"{name} would be written outside the output folder")
    path = out / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content.encode() if isinstance(content, str) else content)
