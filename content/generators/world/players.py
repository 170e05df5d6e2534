"""Invents the footballers of every club and nation.

Each team has its own random sequence, so an edit to one leaves most other cards as they were.
"""

import itertools
import random
from collections import Counter

from .cards import CardMaker, Footballer
from .files import ContentError
from .names import Name, NameBook

# The card that the game shows for an id it does not know.
FALLBACK = Footballer("arvid_melkor_62", Name("Arvid Melkor", "آروید ملکور"), "sweden", "", "CM")
FALLBACK_EDITION = "tarsa2025"
FALLBACK_MAX_OVERALL = 62

POTENTIAL = range(0, 8)  # how far a card's max_overall lies above its team's strength
PROSPECT_MAX_OVERALL = (62, 68)
BEST_ACTIVE_PLAYER = 102  # only the legends' clubs have better

STARS_PER_CLUB = 2
STAR_GAIN = 8
BEST_STAR = 106
EXCLUSIVE_FROM = 80  # the lowest max_overall of an exclusive edition
EXCLUSIVE_SHARE = 0.3
OFFERS_PER_PRICE = 2

# Clubs above this strength sign foreigners, the stronger the more.
ALL_LOCAL_STRENGTH = 60
FOREIGN_SHARE_PER_POINT = 0.015
UNRANKED_NATION_STRENGTH = 74
NATION_REACH = 12  # how far above its national team's strength a nation's best player lies


class PlayersGenerator:
    """Makes all the cards; the same sources always give the same cards."""

    def __init__(self, sources):
        self._sources = sources
        self._maker = CardMaker(sources)
        self._names = NameBook(sources.names)
        self._positions = list(sources.rules["positions"])
        self._nation_strengths = dict.fromkeys(sources.nations, UNRANKED_NATION_STRENGTH)
        self._nation_strengths.update({team.id: team.strength for team in sources.national_teams})
        self._cards = []

    def generate(self):
        self._cards = [self._maker.card(FALLBACK, FALLBACK_EDITION, FALLBACK_MAX_OVERALL)]
        for club in self._sources.clubs:
            self._fill_club(club)
        for team in self._sources.national_teams:
            self._complete_national_team(team)
        self._open_transfer_window()
        return self._cards

    def _fill_club(self, club):
        rng = random.Random(club.id)
        squad = []
        for position in self._sources.rules["squad"]:
            max_overall = self._draw_max_overall(rng, club)
            nation = self._draw_nation(rng, club, max_overall)
            squad.append((self._sign(rng, nation, club, position, max_overall), max_overall))
        if club.is_legends:
            return
        # A young player at each club brings the whole world into a new manager's first squad.
        position = rng.choice(self._positions)
        self._sign(rng, club.nation, club, position, rng.randint(*PROSPECT_MAX_OVERALL))
        if club.is_playable:
            for footballer, max_overall in rng.sample(squad, STARS_PER_CLUB):
                self._add_star_edition(rng, footballer, max_overall)

    def _add_star_edition(self, rng, footballer, base_max_overall):
        max_overall = min(base_max_overall + STAR_GAIN, BEST_STAR)
        if not self._maker.rarities_at(max_overall):
            max_overall += 1
        if max_overall >= EXCLUSIVE_FROM and rng.random() < EXCLUSIVE_SHARE:
            self._cards.append(self._maker.exclusive_card(footballer, "exclusive", max_overall))
        else:
            self._cards.append(self._maker.card(footballer, "star", max_overall))

    def _complete_national_team(self, team):
        """Adds the players that the nation lacks, each at a club of his own class."""
        rng = random.Random(team.id)
        capped = {
            card["name_en"]: card["positions"][0]
            for card in self._cards
            if card["nationality"] == team.id and card["max_overall"] in team.window
        }
        missing = Counter(self._sources.rules["squad"]) - Counter(capped.values())
        clubs = [club for club in self._sources.clubs if not club.is_legends]
        for position in missing.elements():
            max_overall = self._draw_max_overall(rng, team)
            suitable = [club for club in clubs if max_overall in club.window]
            at_home = [club for club in suitable if club.nation == team.id]
            self._sign(rng, team.id, rng.choice(at_home or suitable), position, max_overall)

    def _open_transfer_window(self):
        """Offers a few cards at each listed price, taking the positions in turn."""
        rng = random.Random("transfer window")
        positions = itertools.cycle(self._positions)
        for max_overall in self._sources.game_values["TransferWindowsPlayerPrices"]:
            priced = [card for card in self._cards if str(card["max_overall"]) == max_overall]
            for position in itertools.islice(positions, OFFERS_PER_PRICE):
                offers = [card for card in priced if card["positions"][0] == position]
                if offers:
                    rng.choice(offers)["transferWindows"] = True

    def _sign(self, rng, nation, club, position, max_overall):
        name = self._names.draw(rng, nation, club.id)
        footballer = Footballer(name.slug, name, nation, club.id, position)
        self._cards.append(self._maker.card(footballer, "base", max_overall))
        return footballer

    def _draw_max_overall(self, rng, team):
        allowed = [
            value
            for value in team.window
            if self._maker.rarities_at(value) and (team.is_legends or value <= BEST_ACTIVE_PLAYER)
        ]
        if not allowed:
            raise ContentError(f"team/{team.league}: no rarity suits the strength of {team.id}")
        wanted = team.strength + rng.choice(POTENTIAL)
        return min(allowed, key=lambda value: abs(value - wanted))

    def _draw_nation(self, rng, club, max_overall):
        foreign_share = (club.strength - ALL_LOCAL_STRENGTH) * FOREIGN_SHARE_PER_POINT
        if club.is_legends or rng.random() >= foreign_share:
            return club.nation
        # The great football nations export far more players than the rest.
        weights = {
            nation: (strength - ALL_LOCAL_STRENGTH) ** 2
            for nation, strength in self._nation_strengths.items()
            if max_overall <= strength + NATION_REACH
        }
        return rng.choices(list(weights), weights.values())[0] if weights else club.nation
