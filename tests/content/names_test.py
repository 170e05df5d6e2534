"""Checks the pools of names that the footballers are given."""

import unittest

from world.files import ContentError
from world.names import NameBook

FIRST = {"Tiago": "تیاگو"}


class NamesTest(unittest.TestCase):
    def test_a_pool_that_writes_two_words_as_one_is_refused(self):
        NameBook({"netherlands": {"first": FIRST, "last": {"Van Dijk": "ون دایک", "De-Vries": "دوفریس"}}})
        for joined in ({"Van Dijk": "وندایک"}, {"Dijk": " "}):
            with self.assertRaises(ContentError):
                NameBook({"netherlands": {"first": FIRST, "last": joined}})


if __name__ == "__main__":
    unittest.main()
