"""The marks of boosters and skills, one of each for every rarity and for an open slot."""

from . import svg

COLORS = {
    "Standard": "#9AA7B8",
    "Premium": "#29A645",
    "Special": "#1E8BFF",
    "Epic": "#C63CF0",
    "Legendary": "#F5B81E",
    "Icons": "#B99C56",
}
OPEN_EDGE = "#7F91AB"
HEXAGON = "M0-44 39-22V22L0 44-39 22V-22Z"
DISC = "M-42 0A42 42 0 1 0 42 0A42 42 0 1 0-42 0Z"
CHEVRONS = "M0-24 19-6V5L0-12-19 5V-6ZM0-4 19 14V25L0 8-19 25V14Z"


def build():
    families = (
        ("booster", HEXAGON, svg.path(CHEVRONS, svg.WHITE)),
        ("skill", DISC, svg.star(0, 1, 25, svg.WHITE)),
    )
    for family, shape, symbol in families:
        yield f"pictures/addons/{family}-open.svg", _centred(_open_slot(shape))
        for rarity, color in COLORS.items():
            yield f"pictures/addons/{family}-{rarity}.svg", _centred(_mark(shape, symbol, color))


def _centred(drawing: str) -> str:
    return svg.document(96, 96, svg.place(48, 48, 1, drawing))


def _mark(shape: str, symbol: str, color: str) -> str:
    light, dark = svg.blend(color, svg.WHITE, 0.6), svg.blend(color, svg.INK, 0.6)
    return "".join(
        (
            svg.gradient("rim", light, color, dark),
            svg.gradient("face", dark, color),
            svg.path(shape, "url(#rim)"),
            svg.line(shape, light, 2),
            svg.place(0, 0, 0.8, svg.path(shape, "url(#face)"), svg.line(shape, dark, 2)),
            symbol,
            svg.star(-27, -27, 11, svg.WHITE, points=4, waist=0.22),
        )
    )


def _open_slot(shape: str) -> str:
    edge = svg.element(
        "path", d=shape, fill="none", stroke=OPEN_EDGE, stroke_width=3, stroke_dasharray="8 6"
    )
    return svg.path(shape, svg.INK) + edge + svg.line("M-14 0H14M0-14V14", "#B6F23A", 6)
