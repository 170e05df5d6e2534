"""Writes the cards as the game and the portrait generator read them."""

import base64
import hmac
import json
import subprocess
from collections import defaultdict

from .files import ContentError, write_folder, write_if_changed

IV_BYTES = 16
NO_LEAGUE = "FreeAgents"


def compact_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def encipher(plain, key):
    """The IV, then AES-CBC. The IV is derived from the text, so equal cards give equal files."""
    iv = hmac.digest(key, plain, "sha256")[:IV_BYTES]
    command = ["openssl", "enc", "-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()]
    result = subprocess.run(command, input=plain, capture_output=True, check=False)
    if result.returncode != 0:
        # Not `check=True`: its message would print the command, key included.
        raise ContentError(f"openssl failed: {result.stderr.decode()}")
    return iv + result.stdout


def write_players(folder, cards, clubs, base64_key):
    """One asset for each league. Empty members are left out: the game defaults them."""
    league_of = {club.id: club.league for club in clubs}
    leagues = defaultdict(list)
    for card in cards:
        record = {name: value for name, value in card.items() if value}
        leagues[league_of.get(card["team"], NO_LEAGUE)].append(record)
    key = base64.b64decode(base64_key)
    write_folder(
        folder,
        {f"{name}_txt": encipher(compact_json(records), key) for name, records in leagues.items()},
    )


def write_portrait_list(path, cards):
    """One row for each picture, described by the first card that uses it."""
    rows = {}
    for card in cards:
        key = card.get("exclusiveIcon", card["name_en"])
        details = {name: card[name] for name in ("nationality", "team", "role", "cardType")}
        rows.setdefault(key, {"key": key, "person": card["name_en"], **details})
    write_if_changed(path, compact_json(list(rows.values())))
