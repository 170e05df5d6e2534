"""Decides what a person looks like, from a key and a nationality."""

import random
from dataclasses import dataclass

from art import hair

SKINS = ("#F8D5B8", "#F0C29C", "#E2AC80", "#CE9463", "#B0764A", "#8D5A38", "#6E442B")
FIRST_DARK_SKIN = 4
BLACK, DARK, BROWN, BLOND, GINGER = "#1B1512", "#36231A", "#66421F", "#C9A050", "#A8531F"
GREYS = ("#7C7F86", "#A9ADB5", "#DADDE2", "#55545A")
BROWN_EYES = ("#2E1C12", "#4A2C17")
LIGHT_EYES = ("#3F78A8", "#4E7D55")


@dataclass(frozen=True)
class Region:
    """How common each look is among the footballers of some nations."""

    nations: str
    skin_weights: tuple
    fair_hair: float
    beards: float
    eye_height: float = 1.9


MIXED = Region("", (3, 4, 3, 2, 2, 2, 2), 0.3, 0.45)
REGIONS = (
    Region("iran turkey iraq greece", (1, 6, 6, 1, 0, 0, 0), 0.07, 0.7),
    Region("saudi_arabia qatar uae egypt morocco algeria", (0, 1, 5, 5, 2, 1, 0), 0, 0.7),
    Region("spain italy portugal argentina uruguay", (4, 9, 6, 1, 1, 1, 0), 0.25, 0.55),
    Region("brazil colombia", (1, 2, 3, 4, 4, 3, 1), 0.1, 0.45),
    Region("mexico", (0, 2, 5, 4, 1, 0, 0), 0.05, 0.4),
    Region("england germany netherlands belgium switzerland", (9, 7, 1, 1, 1, 2, 1), 0.6, 0.4),
    Region("norway sweden denmark scotland austria australia", (9, 4, 0, 0, 0, 0, 0), 0.8, 0.4),
    Region("russia croatia serbia", (6, 6, 1, 0, 0, 0, 0), 0.5, 0.4),
    Region("senegal nigeria mali", (0, 0, 0, 0, 1, 4, 5), 0, 0.45),
    Region("japan south_korea china", (3, 6, 2, 0, 0, 0, 0), 0.05, 0.08, 1.45),
    Region("uzbekistan", (1, 5, 4, 0, 0, 0, 0), 0, 0.25, 1.6),
)
REGION_OF = {nation: region for region in REGIONS for nation in region.nations.split()}


@dataclass(frozen=True)
class Look:
    """One face. Lengths are in the units of a portrait, measured from its middle."""

    skin: str
    hair_color: str
    hair_style: str
    beard: str | None
    eye_color: str
    eye_height: float
    eye_gap: float
    brow_tilt: float
    brow_weight: float
    nose_width: float
    smile: float
    jaw: float
    head_width: float
    older: bool
    glasses: bool


def choose(key: str, nationality: str, older: bool = False) -> Look:
    """The same key and nationality always give the same face."""
    dice = random.Random(key)
    region = REGION_OF.get(nationality.lower(), MIXED)
    tone = dice.choices(range(len(SKINS)), region.skin_weights)[0]
    dark = tone >= FIRST_DARK_SKIN
    fair = tone < 2 and dice.random() < region.fair_hair
    colors = (BROWN, BROWN, BROWN, BLOND, BLOND, GINGER) if fair else (BLACK, BLACK, DARK)
    if older and dark:
        styles = hair.OLDER_COILED
    elif older:
        styles = hair.OLDER
    else:
        styles = hair.COILED if dark else hair.STRAIGHT
    return Look(
        skin=SKINS[tone],
        hair_color=dice.choice((*GREYS, DARK) if older else colors),
        hair_style=dice.choice(styles),
        beard=dice.choice(hair.BEARDS) if dice.random() < region.beards else None,
        eye_color=dice.choice(LIGHT_EYES if fair else BROWN_EYES),
        eye_height=region.eye_height * dice.uniform(0.92, 1.1),
        eye_gap=dice.uniform(7.2, 8.2),
        brow_tilt=dice.uniform(-0.6, 1.3),
        brow_weight=dice.uniform(1.4, 2.2),
        nose_width=dice.uniform(2.6, 3.5) + 0.7 * dark,
        smile=dice.choice((0.3, 1, 1.8, 2.4, 3.5)),
        jaw=dice.uniform(9.5, 14),
        head_width=dice.uniform(0.95, 1.06),
        older=older,
        glasses=older and dice.random() < 0.35,
    )
