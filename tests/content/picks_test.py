"""Checks how the configuration's requests for players are filled from the cards."""

import json
import unittest

from world.files import ContentError
from world.picks import fill_picks

ROLES = ("Forward", "Defender")
CARDS = [{"id": f"{role}_{n}", "role": role, "cardType": "Premium"} for role in ROLES for n in range(6)]


def pick(count, role):
    return {"count": count, "cardType": "Premium", "role": role}


def ids(picks):
    filled = fill_picks(json.dumps({"players": {"$cards": picks}}).encode(), CARDS)
    return [card["id"] for card in json.loads(filled)["players"]]


class PicksTest(unittest.TestCase):
    def test_picks_of_the_same_members_are_refused_as_they_would_give_the_same_cards(self):
        self.assertEqual(len(set(ids([pick(2, "Forward"), pick(3, "Defender")]))), 5)
        with self.assertRaises(ContentError):
            ids([pick(1, "Forward"), pick(2, "Forward")])


if __name__ == "__main__":
    unittest.main()
