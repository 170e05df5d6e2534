"""What players and staff wear: shoulders about x = 0 that reach down to y = 100."""

import random

from art import svg

KEEPER_COLORS = ("#B6F23A", "#FF8A2B", "#19C2B0", "#B45CF0", "#FFD43B")
TRIM_GOLD = "#FFC83D"

_V_NECK = "M-12 70 0 84 12 70"
_ROUND_NECK = "M-12 70Q-10 80 0 80T12 70"
_SLEEVE = "M28 76.3Q42 81 44 100H31Q32 86 28 76.3Z"

# Both halves of a symmetric pattern are drawn from its right half.
_PATTERNS = (
    "",
    "",
    _SLEEVE,
    "M4 83 11 76V100H4ZM18 73 25 75.3V100H18Z",
    "M0 88H41L43 95H0Z",
    "M13 70.8 31 77.5 29 81 11 74Z",
)


def _torso(neckline: str, color: str) -> str:
    return svg.path(f"{neckline}Q18 73.5 28 76 42 81 44 100H-44Q-42 81-28 76-18 73.5-12 70Z", color)


def _folds() -> str:
    seams = svg.mirrored(svg.path("M30 86Q33 93 33 100H29Z", svg.BLACK, 0.2))
    return seams + svg.path(_SLEEVE, svg.BLACK, 0.13)


def kit(club: str, colors: list[str], keeper: bool, gilded: bool, round_neck: bool = False) -> str:
    """A club's shirt. Its cut comes from the club's id, so team-mates match."""
    dice = random.Random(club)
    primary, secondary = colors
    neckline, pattern = dice.choice((_V_NECK, _ROUND_NECK)), dice.choice(_PATTERNS)
    if round_neck:
        neckline = _ROUND_NECK
    if keeper:
        unlike_the_team = sorted(KEEPER_COLORS, key=lambda color: -svg.distance(color, primary))
        primary, secondary, pattern = dice.choice(unlike_the_team[:3]), svg.INK, _SLEEVE
    trim = TRIM_GOLD if gilded else secondary
    return (
        _torso(neckline, primary)
        + (svg.mirrored(svg.path(pattern, secondary)) if pattern else "")
        + _folds()
        + svg.line(neckline, trim, 3)
        + svg.path("M15 86H22V91Q22 94 18.5 95.5 15 94 15 91Z", TRIM_GOLD)
    )


def suit(color: str) -> str:
    cloth = svg.blend("#232B3D", color, 0.12)
    lapel = svg.path("M12 70 21 75 19 83 15 84 17 88 5 100H0Z", svg.blend(cloth, svg.WHITE, 0.13))
    tie = svg.path("M-3 77H3L2 82 4 96 0 100-4 96-2 82Z", svg.legible(svg.WHITE, color))
    shirt = svg.path("M-12 70 0 77 12 70 6 100H-6Z", "#DCE5F2")
    collar = svg.path("M10.5 67 13 71 7 82 0 76.5Z", svg.WHITE)
    pocket = svg.path("M21 92 24 88 28 92Z", svg.WHITE)
    return _torso(_V_NECK, cloth) + shirt + tie + svg.mirrored(lapel, collar) + _folds() + pocket


def tracksuit(color: str) -> str:
    trim = svg.legible(color)
    collar = svg.path("M10 65 14 68 13 76 0 82V76Z", svg.blend(color, svg.BLACK, 0.3))
    shoulder = svg.line("M16 75Q38 79 40 99", trim, 2.2)
    whistle = svg.circle(0, 95, 3.2, "#DCE5F2") + svg.line("M0 93H7", "#DCE5F2", 2.6)
    cord = svg.line("M-12 76 0 92 12 76", TRIM_GOLD, 1.2)
    return _torso(_ROUND_NECK, color) + svg.mirrored(collar, shoulder) + _folds() + cord + whistle


def white_coat(_color: str) -> str:
    scrubs = svg.path("M-12 70 0 80 12 70 7 100H-7Z", "#1FA79A")
    lapel = svg.line("M12 71 19 82 14 85 16 89 7 99Z", "#B9C8DC", 1)
    tube = svg.line("M-13 71Q-21 80-19 91M13 71Q20 78 19 86", svg.INK, 1.8)
    chest_piece = svg.circle(-19, 93, 3.6, "#7F91AB") + svg.circle(-19, 93, 2, svg.WHITE)
    cross = svg.line("M25 89V96M21.5 92.5H28.5", "#FF5468", 2.2)
    coat = _torso(_V_NECK, "#F3F7FC") + scrubs + svg.mirrored(lapel) + _folds()
    return coat + tube + chest_piece + cross
