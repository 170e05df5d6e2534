"""Haircuts and beards, for a head about x = 0 whose crown is at y = 14 and chin at y = 66."""

import math

from art import svg

STRAIGHT = ("crop", "parted", "quiff", "fringe", "spiky", "fade", "curly", "long", "knot", "buzz")
STRAIGHT += STRAIGHT[:6]
COILED = ("buzz", "buzz", "fade", "fade", "curly", "afro", "locks", "crop", "bald")
OLDER = ("parted", "parted", "crop", "quiff", "receding", "receding", "horseshoe")
OLDER_COILED = ("buzz", "crop", "bald", "horseshoe")
BEARDS = ("stubble", "stubble", "stubble", "short", "short", "short", "full", "goatee", "moustache")

_SCALP = "M-18 39C-22 5 22 5 18 39L16 37 15 29 12 24Q0 21-12 24L-15 29-16 37Z"
_SWEPT_BACK = "M-18 40C-26 1 26 1 18 40L16 37Q16 25 8 22L0 23-8 22Q-16 25-16 37Z"

# Each cut's outline, and the strands that catch the light.
_CUTS = {
    "crop": (
        "M-18 40C-26 0 26 0 18 40L16 37 15 29 12 25Q0 22-12 25L-15 29-16 37Z",
        "M-11 17Q-4 12 5 13",
    ),
    "parted": (
        "M-18 40Q-24 17-12 13C0 2 27 9 18 40L16 37 14 27Q0 29-10 21Q-16 26-16 37Z",
        "M-7 15Q3 11 12 17M-5 19Q4 23 13 22",
    ),
    "quiff": (
        "M-18 40Q-22 22-16 16C-15 4 4 7 13 3Q16 7 14 11 23 17 18 40L16 37 14 25Q4 20-13 25L-16 37Z",
        "M-10 19Q-8 11 8 9M-3 19Q2 14 10 14",
    ),
    "fringe": (
        "M-18 41C-29 0 29 0 18 41L16 37 14 28 11 31 8 26 4 31 1 26-4 30-6 26-11 30-14 27-16 37Z",
        "M-11 21Q-8 14-1 13M-2 22Q0 16 6 14",
    ),
    "spiky": (
        "M-18 40-20 22-17 20-18 13-12 13-10 6-5 10 0 4 4 9 10 5 12 12 18 12 17 19 20 22 18 40"
        " 16 37 14 26 7 23 0 25-7 23-14 26-16 37Z",
        "M-8 19-8 13M0 19V11M8 19 8 12",
    ),
    "fade": ("M-16 25Q-19 8 0 8T16 25Q0 21-16 25Z", "M-10 15Q-2 11 7 13"),
    "long": (
        "M-19 50C-31-3 31-3 19 50Q17 27 1 20-17 27-19 50Z",
        "M-3 15Q-14 18-17 30M5 15Q14 18 17 28",
    ),
    "knot": (_SWEPT_BACK, "M-10 19-6 14M0 19V13M10 19 6 14"),
    "receding": (
        "M-18 41C-25 3 25 3 18 41L16 37Q16 23 11 18 6 19 0 22-6 19-11 18-16 23-16 37Z",
        "M-5 16Q0 13 5 16",
    ),
}


def behind(style: str, color: str) -> str:
    """The hair that shows around the head and neck."""
    if style == "long":
        return svg.path("M-20 28Q-26 52-22 66Q0 72 22 66 26 52 20 28Z", color)
    if style == "knot":
        return svg.ellipse(0, 8, 7, 6, color)
    if style == "afro":
        return svg.ellipse(0, 27, 23, 21, color) + _curls(20, 19, 6, color)
    if style == "locks":
        return svg.mirrored(svg.line("M12 16Q26 24 25 52M14 24Q22 36 20 60", color, 4.5))
    return ""


def on_top(style: str, color: str) -> str:
    shine = svg.blend(color, svg.WHITE, 0.2)
    if style in _CUTS:
        outline, strands = _CUTS[style]
        shaved = svg.path(_SCALP, color, 0.5) if style == "fade" else ""
        return shaved + svg.path(outline, color) + svg.line(strands, shine, 1.3)
    if style == "buzz":
        return svg.path(_SCALP, color, 0.75)
    if style in ("bald", "horseshoe"):
        sides = svg.path("M13 20Q22 26 18 41L16 37Q17 28 13 20Z", color)
        gleam = svg.ellipse(-5, 20, 6, 2.5, svg.WHITE, 0.18)
        return gleam + (svg.mirrored(sides) if style == "horseshoe" else "")
    coils = svg.line("M-12 19q1-3 4-2M-4 14q2-2 4 0M5 18q2-2 4 0M-3 20q1-2 3-1", shine, 1.1)
    return svg.path(_SCALP, color) + _curls(15, 14, 5, color) + coils


def _curls(width: float, height: float, radius: float, color: str) -> str:
    angles = (math.pi * index / 8 for index in range(9))
    return "".join(
        svg.circle(width * math.cos(angle), 26 - height * math.sin(angle), radius, color)
        for angle in angles
    )


def beard(style: str | None, color: str, jaw: float) -> str:
    if style is None:
        return ""
    moustache = svg.path("M-7.5 57Q-7 51 0 52.2 7 51 7.5 57 4 54.5 0 54.8-4 54.5-7.5 57Z", color)
    if style == "moustache":
        return moustache
    if style == "goatee":
        chin = "M-7.5 56Q-8 67 0 67.5 8 67 7.5 56L6 57Q5 62 0 61-5 62-6 57Z"
        return moustache + svg.path(chin, color)
    chin, cheek = (71, 50) if style == "full" else (67, 55)
    side = jaw + (3 if style == "full" else 1)
    growth = (
        f"M-18 39Q-18.5 54 {-side:.1f} 61Q-7 {chin} 0 {chin}Q7 {chin} {side:.1f} 61Q18.5 54 18 39"
        f"L16.5 39Q15 {cheek} 7 54Q8 61.5 0 61.5T-7 54Q-15 {cheek}-16.5 39Z"
    )
    opacity = {"stubble": 0.3, "short": 0.85, "full": 1}[style]
    return svg.element("g", svg.path(growth, color) + moustache, fill_opacity=opacity)
