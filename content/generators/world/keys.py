"""The two cipher keys that the server hands to the game."""

import base64
import json
import os
import secrets

from .files import read_json

KEY_BYTES = 32
OWNER_ONLY = 0o600


def load_or_create_keys(path):
    """Keys are made once and then kept: saved games are enciphered with them."""
    if not path.exists():
        keys = {
            "dataKey": secrets.token_urlsafe(KEY_BYTES)[:KEY_BYTES],
            "playerParseDataKey": base64.b64encode(secrets.token_bytes(KEY_BYTES)).decode(),
        }
        descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, OWNER_ONLY)
        with open(descriptor, "w", encoding="ascii") as file:
            json.dump(keys, file, indent=2)
    return read_json(path)
