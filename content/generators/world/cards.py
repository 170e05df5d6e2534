"""Turns a footballer and a strength into a record of the players database."""

import random
from dataclasses import dataclass

from .names import Name

STATS = (
    "attacking_awareness", "ball_control", "short_pass", "long_pass", "heading", "free_kick",
    "finishing", "dribbling", "shot_power", "shot_accuracy", "curve", "defensive_awareness",
    "defensive_engagement", "tackle", "aggression", "goalkeeping_awareness", "gk_saving",
    "gk_reflex", "speed", "acceleration", "physical", "balance", "stamina", "jump",
)  # fmt: skip
KEEPER_STATS = ("goalkeeping_awareness", "gk_saving", "gk_reflex")

# A stat as a share of the card's overall, by how much its position needs it.
SHARES = {"best": 1.05, "good": 0.96, "poor": 0.62}
ORDINARY_SHARE = 0.82
OUTFIELD_KEEPING_SHARE = 0.3
TALENT_SPREAD = 0.06
HIGHEST_STAT = 110
MOST_EXTRA_POSITIONS = 2


@dataclass(frozen=True)
class Footballer:
    """An invented person. Each of his cards is one edition of him."""

    base_id: str
    name: Name
    nation: str
    club: str
    position: str


def stat_share(profile, stat):
    for grade, share in SHARES.items():
        if stat in profile[grade]:
            return share
    return OUTFIELD_KEEPING_SHARE if stat in KEEPER_STATS else ORDINARY_SHARE


def suited_ids(catalogue, id_key, position):
    return [entry[id_key] for entry in catalogue if position in entry["target_positions"]]


class CardMaker:
    """Makes cards by the rarities and position profiles of players.json."""

    def __init__(self, sources):
        self._sources = sources
        self._rarities = sources.rules["rarities"]
        self._profiles = sources.rules["positions"]

    def rarities_at(self, max_overall):
        """Neighbouring rarities overlap at some strengths and leave a gap at others."""
        return [
            name
            for name, rarity in self._rarities.items()
            if rarity["maxOverall"][0] <= max_overall <= rarity["maxOverall"][1]
        ]

    def card(self, footballer, edition, max_overall):
        card_id = f"{footballer.base_id}_{edition}"
        rng = random.Random(card_id)
        card_type = rng.choice(self.rarities_at(max_overall))
        rarity = self._rarities[card_type]
        overall = max_overall - rng.randint(*rarity["growth"])
        skills = suited_ids(self._sources.skills, "skillId", footballer.position)
        return {
            "id": card_id,
            "name_en": footballer.name.english,
            "name_fa": footballer.name.persian,
            "nationality": footballer.nation,
            "team": footballer.club,
            "overall": overall,
            "max_overall": max_overall,
            "role": self._profiles[footballer.position]["role"],
            "cardType": card_type,
            "maxBoosterSlot": rarity["boosterSlots"],
            "maxSkillSlot": rarity["skillSlots"],
            "skills": rng.sample(skills, min(rarity["innateSkills"], len(skills))),
            **self._style_of_play(footballer, overall),
        }

    def exclusive_card(self, footballer, edition, max_overall):
        """A card with a portrait of its own and an innate booster."""
        card = self.card(footballer, edition, max_overall)
        boosters = suited_ids(self._sources.boosters, "boosterId", footballer.position)
        card["isExclusive"] = True
        card["exclusiveIcon"] = card["id"]
        card["boosters"] = [random.Random(card["id"]).choice(boosters)]
        return card

    def _style_of_play(self, footballer, overall):
        """Seeded by the person, so that all his editions share his positions and talents."""
        rng = random.Random(footballer.base_id)
        profile = self._profiles[footballer.position]
        others = profile["alsoPlays"]
        extra = rng.sample(others, min(rng.randint(0, MOST_EXTRA_POSITIONS), len(others)))
        stats = {}
        for stat in STATS:
            share = stat_share(profile, stat) + rng.uniform(-TALENT_SPREAD, TALENT_SPREAD)
            stats[stat] = min(round(overall * share), HIGHEST_STAT)
        return {"positions": [footballer.position, *extra], "overall_details": stats}
