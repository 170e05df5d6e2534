"""The player card of each rarity: a ground that lies behind the portrait and a frame that lies over it."""

from dataclasses import dataclass
from typing import Callable

from art import svg

WIDTH, HEIGHT = 200, 280
SHAPE = "M100 5C80 19 42 24 6 24V232Q6 241 15 245L100 275 185 245Q194 241 194 232V24C158 24 120 19 100 5Z"
INNER_LINE = "M13 184V31C46 30 80 26 100 14 120 26 154 30 187 31V184"
PLATE = "M6 184H194V232Q194 241 185 245L100 275 15 245Q6 241 6 232Z"
PLATE_COLOR = "#081222"


def stripes() -> str:
    return svg.path("M194 40V92L70 184H6V180Z", svg.WHITE, 0.13) + svg.path("M194 104V116L102 184H86Z", svg.WHITE, 0.1)


def chevrons() -> str:
    bands = (f"M6 {y}L100 {y - 42} 194 {y}v20L100 {y - 22} 6 {y + 20}Z" for y in range(76, 200, 42))
    return "".join(svg.path(band, svg.WHITE, 0.1) for band in bands)


def waves() -> str:
    curves = (f"M8 {y}C70 {y + 26} 120 {y - 78} 192 {y - 54}" for y in range(88, 220, 18))
    return "".join(svg.line(curve, "#BFE6FF", 1.5 + index * 0.7, 0.2) for index, curve in enumerate(curves))


def shards() -> str:
    lit = ("M194 24 120 70 194 110Z", "M6 184 70 96 110 184Z", "M100 5 60 84 140 52Z", "M194 130 140 184H194Z")
    shaded = ("M6 24 60 84 6 130Z", "M120 70 194 110 140 184Z")
    return "".join(svg.path(shard, svg.WHITE, 0.16) for shard in lit) + "".join(
        svg.path(shard, svg.BLACK, 0.14) for shard in shaded
    )


def rays(color: str = svg.WHITE) -> str:
    ends = ("6 150 6 120", "6 84 6 48", "30 24 58 21", "86 13 100 5 114 13", "142 21 170 24", "194 48 194 84",
            "194 120 194 150")
    return "".join(svg.path(f"M118 170 {end}Z", color, 0.2) for end in ends)


def halo() -> str:
    rings = "".join(
        svg.element("circle", cx=122, cy=104, r=radius, fill="none", stroke="#F1DDA0", stroke_width=width, opacity=0.6)
        for radius, width in ((56, 3), (64, 1))
    )
    return rays("#D9BE78") + rings


@dataclass(frozen=True)
class Look:
    ground: tuple[str, ...]
    edge: tuple[str, ...]
    pattern: Callable[[], str]
    stars: int = 0


LOOKS = {
    "Standard": Look(("#C3CAD4", "#838D9E", "#454F62"), ("#FFFFFF", "#D0D5DD", "#A3ACBA"), stripes),
    "Premium": Look(("#4BDB6E", "#22A047", "#11612D"), ("#D2FFD9", "#6FE68A", "#3CC95F"), chevrons),
    "Special": Look(("#35A4FF", "#0F6FE8", "#0A3F9E"), ("#BDE6FF", "#2C96FF", "#0A6AE6"), waves),
    "Epic": Look(("#E944FF", "#A817DE", "#5C1096"), ("#FBC8FF", "#DF00FF", "#A21BE0"), shards, 1),
    "Legendary": Look(("#FFD52E", "#E6A30C", "#9A6206"), ("#FFF8C9", "#FFD600", "#E09A0B"), rays, 2),
    "Icons": Look(("#3A3324", "#191712", "#0B0A08"), ("#FFF6D6", "#A99257", "#F1DDA0", "#8A7340"), halo, 3),
}


def ground(look: Look) -> str:
    shade = "".join(
        svg.element("stop", offset=offset, stop_color=look.ground[-1], stop_opacity=opacity)
        for offset, opacity in ((0.15, 0.7), (0.5, 0))
    )
    return svg.document(
        WIDTH,
        HEIGHT,
        svg.gradient("ground", *look.ground, look.ground[-1]),
        svg.path(SHAPE, "url(#ground)"),
        look.pattern(),
        # Shades the side where the overall stands, so that white reads on every ground.
        svg.element("defs", svg.element("linearGradient", shade, id="shade")),
        svg.path(SHAPE, "url(#shade)"),
        svg.line(INNER_LINE, look.edge[0], 1.2, 0.45),
    )


def frame(look: Look) -> str:
    stars = (svg.star(100 + (index - (look.stars - 1) / 2) * 13, 256, 5.5, look.edge[0]) for index in range(look.stars))
    return svg.document(
        WIDTH,
        HEIGHT,
        svg.gradient("edge", *look.edge),
        svg.gradient("plate", PLATE_COLOR, svg.blend(PLATE_COLOR, look.ground[1], 0.4)),
        svg.path(PLATE, "url(#plate)"),
        svg.line("M8 184H192", look.edge[1], 2.5),
        svg.line(SHAPE, "url(#edge)", 6),
        *stars,
    )


def booster_mark(look: Look) -> str:
    gem = "M20 2 36 11V29L20 38 4 29V11Z"
    return svg.document(
        40,
        40,
        svg.gradient("gem", *look.ground[:2]),
        svg.path(gem, "url(#gem)"),
        svg.line(gem, look.edge[0], 3),
        svg.path("M23 8 12 22H19L17 32 28 18H21Z", svg.WHITE),
    )


def build():
    for rarity, look in LOOKS.items():
        yield f"pictures/cards/{rarity}.svg", ground(look)
        yield f"pictures/cards/{rarity}-frame.svg", frame(look)
        yield f"pictures/cards/booster-{rarity}.svg", booster_mark(look)
    glow = (svg.line(SHAPE, "#7DF9FF", 10, 0.4), svg.line(SHAPE, "#E4FEFF", 2.5))
    yield "pictures/cards/boosted.svg", svg.document(WIDTH, HEIGHT, *glow)
    vacant = (svg.path(SHAPE, PLATE_COLOR, 0.55), svg.line(SHAPE, "#B9CCE4", 4, 0.6))
    yield "pictures/cards/vacant.svg", svg.document(WIDTH, HEIGHT, *vacant)
