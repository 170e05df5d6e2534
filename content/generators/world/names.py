"""Names for invented footballers."""

import re
from collections import defaultdict
from dataclasses import dataclass

from .files import ContentError

TRIES = 400
TRIES_FOR_NEW_SURNAME = 40


@dataclass(frozen=True)
class Name:
    english: str
    persian: str

    @property
    def slug(self):
        return re.sub("[^a-z]+", "_", self.english.lower())


def _words_run_together(pool):
    """The entries whose Persian has fewer words than their English: "Van Dijk" written as one word."""
    for part in ("first", "last"):
        for english, persian in pool[part].items():
            if len(persian.split()) < len(english.split()) or not persian.strip():
                yield english


class NameBook:
    """Hands out each full name once."""

    def __init__(self, pools):
        for nation, pool in pools.items():
            for english in _words_run_together(pool):
                raise ContentError(f"names/ of {nation}: the Persian of {english} runs its words together")
        self._pools = pools
        self._taken = set()
        self._surnames = defaultdict(set)

    def draw(self, rng, nation, club):
        """Cards show only the surname, so team-mates get different ones where the pool allows."""
        pool = self._pools[nation]
        first_names, surnames = list(pool["first"]), list(pool["last"])
        for attempt in range(TRIES):
            first, last = rng.choice(first_names), rng.choice(surnames)
            name = Name(f"{first} {last}", f"{pool['first'][first]} {pool['last'][last]}")
            is_shared = last in self._surnames[club] and attempt < TRIES_FOR_NEW_SURNAME
            if name.slug not in self._taken and not is_shared:
                self._taken.add(name.slug)
                self._surnames[club].add(last)
                return name
        raise ContentError(f"names/: the pool of {nation} is used up; add names to it")
