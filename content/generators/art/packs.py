"""Each pack's foil, the backgrounds of its card and its banner, and the props of the reveal."""

import math
import random
from dataclasses import dataclass
from typing import Callable

from art import emblems, player_cards, svg
from art.copies import svg_to_png
from art.svg import BLACK, METALS, WHITE

FOIL_WIDTH, FOIL_HEIGHT = 200, 280
CARD_SIZE = (400, 540)
BANNER_SIZE = (400, 200)
TOOTH = 8

# Left, top, right and bottom.
Box = tuple[float, float, float, float]
# Where a pack's card shows its players and its foil: below its name and above the count of its players, its chances,
# its timer and its buttons.
CARD_ART = (16, 104, 384, 290)
# Where a banner shows its players: beside its texts and above its timer.
BANNER_ART = (8, 8, 150, 136)


@dataclass(frozen=True)
class Theme:
    light: str
    dark: str
    metal: str
    emblem: Callable[[str, str], str]
    stars: int


THEMES = {
    "welcome": Theme("#F2508B", "#5A0F3C", "gold", emblems.sun, 3),
    "basic": Theme("#38B6A6", "#0A3B44", "bronze", emblems.ball, 1),
    "rising": Theme("#3E8DFF", "#0D2670", "silver", emblems.lone_star, 2),
    "iran_stars": Theme("#2FBF62", "#08401F", "gold", emblems.mountain, 3),
    "strikers": Theme("#FF7A2E", "#6E1410", "gold", emblems.flame, 3),
    "wall": Theme("#6E8FBF", "#16233F", "silver", emblems.tower, 3),
    "equals": Theme("#B04BFF", "#2E0C66", "silver", emblems.bolt, 4),
    "legends": Theme("#6B5420", "#0E0B06", "gold", emblems.crown, 5),
}
# The themes whose backgrounds the server also offers by address.
ON_THE_WEB = ("iran_stars",)


def sparkle(x: float, y: float, radius: float, opacity: float | None = None) -> str:
    shape = "M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z"
    return svg.place(x, y, radius / 10, svg.path(shape, WHITE, opacity))


def halo(name: str, color: str, radius: float, opacity: float) -> str:
    """Defines the paint `url(#name)`, which fades from the origin out to that radius."""
    stops = "".join(
        svg.element("stop", offset=offset, stop_color=color, stop_opacity=share * opacity)
        for offset, share in ((0, 1.0), (0.45, 0.4), (1, 0.0))
    )
    circle = {"cx": 0, "cy": 0, "r": radius, "gradientUnits": "userSpaceOnUse"}
    return svg.element("defs", svg.element("radialGradient", stops, id=name, **circle))


def sunburst(radius: float, count: int, opacity: float) -> str:
    half = radius * math.tan(math.pi / count / 2)
    ray = svg.path(f"M0 0 {-half:.1f} {-radius} {half:.1f} {-radius}Z", "url(#ray)")
    return halo("ray", WHITE, radius, opacity) + svg.around(count, ray)


def _foil_shape() -> str:
    teeth = 176 // TOOTH
    top = f"l{TOOTH / 2} -5 {TOOTH / 2} 5" * teeth
    bottom = f"l{-TOOTH / 2} 5 {-TOOTH / 2} -5" * teeth
    return f"M12 10{top}V34Q180 140 188 246V270{bottom}V246Q20 140 12 34Z"


def _seal(y: int, tones) -> str:
    crimps = "".join(f"M{x} {y + 4}v16" for x in range(18, 186, 6))
    return svg.path(f"M12 {y}H188v24H12Z", "url(#band)") + svg.line(crimps, tones[2], 1.2, 0.55)


def _laurel(color: str) -> str:
    leaf = svg.path("M0 58Q-9 53-17 60-8 66 0 58ZM0 58Q-4 50-13 50-9 58 0 58Z", color)
    return svg.mirrored(*(svg.group(f"rotate({turn})", leaf) for turn in range(8, 125, 16)))


def _medal(theme: Theme) -> str:
    tones = METALS[theme.metal]
    return (
        _laurel(tones[1])
        + svg.circle(0, 3, 46, BLACK, 0.3)
        + svg.circle(0, 0, 46, "url(#metal)")
        + svg.circle(0, 0, 40, theme.dark)
        + svg.circle(0, 0, 37, theme.light, 0.3)
        + svg.place(0, 0, 1.6, theme.emblem(tones[0], theme.dark))
    )


def _paints(theme: Theme) -> str:
    light, middle, dark = METALS[theme.metal]
    return (
        svg.gradient("ground", theme.light, svg.blend(theme.light, theme.dark, 0.55), theme.dark)
        + svg.gradient("metal", light, middle, dark)
        + svg.gradient("band", dark, light, middle, light, dark, across=True)
    )


def wrapper(theme: Theme) -> str:
    tones = METALS[theme.metal]
    stars = (100 + 24 * (index - (theme.stars - 1) / 2) for index in range(theme.stars))
    return svg.document(
        FOIL_WIDTH,
        FOIL_HEIGHT,
        _paints(theme),
        svg.path(_foil_shape(), "url(#band)"),
        svg.path("M12 34H188Q180 140 188 246H12Q20 140 12 34Z", "url(#ground)"),
        svg.place(100, 142, 1, sunburst(96, 18, 1.0)),
        svg.path("M15 206 100 232 185 206 186 218 100 244 14 218Z", "url(#band)"),
        svg.path("M16 170 186 52 185 88 15 204Z", WHITE, 0.12),
        svg.path("M12 34H24Q29 140 24 246H12Q20 140 12 34Z", WHITE, 0.22),
        svg.path("M188 34H174Q169 140 174 246H188Q180 140 188 34Z", BLACK, 0.25),
        _seal(10, tones),
        _seal(246, tones),
        svg.place(100, 142, 1, _medal(theme)),
        *(svg.star(x, 63, 11, "url(#metal)") for x in stars),
        sparkle(136, 108, 12),
    )


def scattered(dice: random.Random, centre: tuple[int, int], spread: float, box: Box) -> tuple[float, float]:
    """A point drawn around the centre, drawn again until it lies in the box."""
    left, top, right, bottom = box
    while True:
        x, y = (dice.gauss(axis, spread) for axis in centre)
        if left <= x <= right and top <= y <= bottom:
            return x, y


def background(theme: Theme, width: int, height: int, centre: tuple[int, int], reach: int, art: Box) -> str:
    """Light bursts from the centre, and the edges stay dark enough for text. The sparks stay in the art's box, clear
    of the texts and figures that the screen lays over the picture."""
    dice = random.Random(theme.light)
    sparks = (
        sparkle(*scattered(dice, centre, reach / 4, art), dice.uniform(2, 7), 0.5)
        for _ in range(18)
    )
    middle = svg.blend(theme.light, theme.dark, 0.6)
    glow = halo("glow", svg.blend(theme.light, METALS[theme.metal][1], 0.25), reach * 0.8, 0.95)
    return svg.document(
        width,
        height,
        svg.gradient("ground", theme.dark, middle, theme.dark, svg.blend(theme.dark, BLACK, 0.5)),
        svg.path(f"M0 0H{width}V{height}H0Z", "url(#ground)"),
        svg.place(*centre, 1, glow, svg.circle(0, 0, reach, "url(#glow)"), sunburst(reach, 20, 0.35)),
        *sparks,
    )


def card_back() -> str:
    theme = Theme("#2C5FA8", "#0A1830", "gold", emblems.ball, 0)
    edge = {"d": player_cards.SHAPE, "fill": "none", "stroke": "url(#metal)"}
    return svg.document(
        player_cards.WIDTH,
        player_cards.HEIGHT,
        _paints(theme),
        svg.path(player_cards.SHAPE, "url(#ground)"),
        svg.place(100, 138, 1, sunburst(94, 18, 0.9), _medal(theme)),
        svg.element("path", stroke_width=6, stroke_linejoin="round", **edge),
        svg.group("translate(9 12.6) scale(0.91)", svg.element("path", stroke_width=1.5, **edge)),
        svg.star(100, 56, 13, "url(#metal)"),
        svg.star(100, 232, 9, "url(#metal)"),
    )


def beam() -> str:
    """A spotlight's cone, pointing down from the middle of the top edge."""
    cones = (svg.path(f"M0 0 {-half} 600H{half}Z", "url(#beam)") for half in (100, 76, 48))
    return svg.document(200, 600, svg.place(100, 0, 1, halo("beam", WHITE, 600, 0.45), *cones))


def build():
    for name, theme in THEMES.items():
        card = background(theme, *CARD_SIZE, centre=(200, 210), reach=320, art=CARD_ART)
        banner = background(theme, *BANNER_SIZE, centre=(70, 90), reach=210, art=BANNER_ART)
        yield f"pictures/wrappers/{name}.svg", wrapper(theme)
        yield f"pictures/packs/{name}.svg", card
        yield f"pictures/banners/{name}.svg", banner
        if name in ON_THE_WEB:
            yield f"pictures/web/{name}.png", svg_to_png(card, "--zoom=2")
            yield f"pictures/web/{name}_banner.png", svg_to_png(banner, "--zoom=2")
    yield "pictures/reveal/card-back.svg", card_back()
    yield "pictures/reveal/beam.svg", beam()
    yield "pictures/reveal/rays.svg", svg.document(600, 600, svg.place(300, 300, 1, sunburst(300, 16, 1.0)))
