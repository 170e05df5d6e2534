"""Fills the configuration's requests for players, whose ids change when the world is edited."""

import json
import random

from .files import ContentError

KEY = "$cards"


def fill_picks(data, cards):
    """The JSON file with every {"$cards": [pick, ...]} replaced by the players that it asks for."""
    if KEY.encode() not in data:
        return data

    def fill(value):
        return _listed(value[KEY], cards) if KEY in value else value

    return json.dumps(json.loads(data, object_hook=fill), ensure_ascii=False).encode()


def _listed(picks, cards):
    chosen = [card for pick in picks for card in _pick(pick, cards)]
    ids = [card["id"] for card in chosen]
    if len(set(ids)) < len(ids):
        # Picks that ask for the same members begin with the same cards.
        raise ContentError(f"two picks ask for the same cards: give one pick their total count, in {picks}")
    return [{name: card[name] for name in ("id", "role", "cardType")} for card in chosen]


def _pick(pick, cards):
    """Seeded without the count, so that a smaller pick is the beginning of a larger one."""
    wanted = {name: value for name, value in pick.items() if name != "count"}
    matching = [card for card in cards if all(card.get(name) == wanted[name] for name in wanted)]
    if len(matching) < pick["count"]:
        raise ContentError(f"only {len(matching)} cards match {pick}")
    random.Random(json.dumps(wanted, sort_keys=True)).shuffle(matching)
    return matching[: pick["count"]]
