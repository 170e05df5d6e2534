"""A crest for every club: an outline, a pattern and an emblem in the club's colours."""

import random
from typing import Callable, NamedTuple

from art import emblems, shields, svg

DEFAULT_COLORS = ("#2B4C74", "#B9CCE4")

# These patterns leave the emblem a plain ground, at (height, scale); the rest get a roundel.
OPEN_PATTERNS = {"chevron": (48, 1.15), "chief": (67, 1.3), "skirt": (47, 1.15)}


class Design(NamedTuple):
    outline: str
    pattern: str
    emblem: Callable[[str, str], str]


def designs(clubs) -> dict[str, Design]:
    """Draws each club's design from its id, and draws again when another club has it."""
    chosen, taken = {}, set()
    patterns = [*shields.PATTERNS, *OPEN_PATTERNS]
    choices = (list(shields.OUTLINES), patterns, emblems.CLUB_EMBLEMS)
    for club in sorted(clubs):
        dice = random.Random(club)
        design = None
        while design is None or design in taken:
            design = Design(*map(dice.choice, choices))
        taken.add(design)
        chosen[club] = design
    return chosen


def draw(design: Design, primary: str, secondary: str, metal: str) -> str:
    rim = shields.OUTLINES[design.outline]
    field = shields.inset(rim, 5.5)
    dark = svg.blend(primary, svg.BLACK, 0.55)

    def fill(window, color, opacity=None):
        piece = shields.clip(field, window)
        return svg.path(svg.outline(piece), color, opacity) if piece else ""

    return svg.document(
        100,
        120,
        svg.gradient("metal", *svg.METALS[metal]),
        svg.path(svg.outline(rim), "url(#metal)"),
        svg.path(svg.outline(shields.inset(rim, 4.2)), dark),
        svg.path(svg.outline(field), primary),
        *(fill(piece, secondary) for piece in shields.PATTERNS[design.pattern]),
        fill(shields.RIGHT_HALF, svg.BLACK, 0.13),
        fill(shields.GLOSS, svg.WHITE, 0.1),
        _charge(design, primary, secondary),
    )


def _charge(design: Design, primary: str, secondary: str) -> str:
    if design.pattern in OPEN_PATTERNS:
        height, scale = OPEN_PATTERNS[design.pattern]
        emblem = design.emblem(svg.legible(primary, secondary), primary)
        return svg.place(50, height, scale, emblem)
    ground = min(primary, secondary, key=svg.brightness)
    emblem = design.emblem(svg.legible(ground, primary, secondary), ground)
    roundel = svg.circle(0, 1.2, 26, svg.BLACK, 0.25) + svg.circle(0, 0, 25, "url(#metal)")
    return svg.place(50, 58, 1.08, roundel, svg.circle(0, 0, 23, ground), emblem)


def build(club_colors: dict[str, list[str]]):
    default = Design("arched", "chevron", emblems.ball)
    yield "pictures/crests/default.svg", draw(default, *DEFAULT_COLORS, "silver")
    for club, design in designs(club_colors).items():
        metal = random.Random(f"{club}/rim").choice(("gold", "gold", "silver"))
        yield f"pictures/crests/{club}.svg", draw(design, *club_colors[club], metal)
