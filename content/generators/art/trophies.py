"""Trophies, 120 x 160. The shapes are drawn about x = 0 and stand on a plinth at y = 132."""

from art import svg

METAL = "url(#metal)"


def _handles(d: str, tones) -> str:
    return svg.mirrored(svg.line(d, tones[2], 6), svg.line(d, tones[1], 3.6))


def _stem(top: int) -> str:
    foot = svg.path(f"M-6 {top}H6Q3 122 21 127V133H-21V127Q-3 122-6 {top}Z", METAL)
    return foot + svg.ellipse(0, top + 8, 10, 3.6, METAL)


def _lip(y: int, width: int, tones) -> str:
    return svg.ellipse(0, y, width, 5, tones[0]) + svg.ellipse(0, y, width - 3, 3, tones[2])


def _ribbons(x: int, y: int, color: str) -> str:
    tail = svg.path("M-2 0Q8 22 2 48L8 44 13 50Q16 22 3 0Z", svg.blend(color, svg.WHITE, 0.15))
    return svg.mirrored(svg.place(x, y, 1, tail, svg.line("M1 3Q11 22 8 42", svg.WHITE, 1.2, 0.7)))


def _cup(tones, color):
    bowl = svg.path("M-33 26H33V52Q33 90 0 96-33 90-33 52Z", METAL)
    handles = _handles("M31 36H51Q54 72 22 80", tones)
    return _ribbons(42, 64, color) + handles + _stem(93) + bowl + _lip(26, 35, tones), 58


def _chalice(tones, color):
    bowl = svg.path("M-41 20H41Q32 34 31 52 28 80 0 88-28 80-31 52-32 34-41 20Z", METAL)
    gems = "".join(svg.circle(x, 32 - abs(x) / 12, 2.6, color) for x in range(-24, 25, 12))
    return _stem(85) + svg.ellipse(0, 106, 8, 5, METAL) + bowl + _lip(20, 42, tones) + gems, 57


def _amphora(tones, color):
    body = svg.path(
        "M-19 16H19Q10 34 24 44C44 62 24 98 0 108-24 98-44 62-24 44Q-10 34-19 16Z", METAL
    )
    handles = _handles("M15 30C44 2 62 40 29 68", tones)
    band = svg.line("M-22 44Q0 50 22 44", color, 3)
    return handles + _stem(104) + body + band + _lip(16, 21, tones), 72


def _urn(tones, color):
    body = svg.path("M-29 44H29Q33 92 0 104-33 92-29 44Z", METAL)
    lid = svg.path("M-31 45Q-26 28-5 25V20H5V25Q26 28 31 45Z", METAL) + svg.star(
        0, 13, 11, tones[1]
    )
    handles = _handles("M28 54C56 34 54 78 21 88", tones)
    rim = svg.line("M-31 45H31", tones[0], 4)
    return _ribbons(39, 68, color) + handles + _stem(101) + body + lid + rim, 70


def _spire(tones, color):
    blade = svg.path("M-16 133Q-6 100-32 22L-14 34 0 6 14 34 32 22Q6 100 16 133Z", METAL)
    facets = svg.mirrored(svg.line("M14 35Q3 90 6 130", tones[2], 1, 0.6))
    return blade + facets + svg.line("M-11 112H11M-12 120H12", color, 3), 58


def _orb(tones, _color):
    leaves = svg.mirrored(
        svg.path("M2 112Q8 82 28 66 40 54 38 34 54 66 28 88 14 98 10 120Z", METAL)
    )
    return leaves + _stem(68) + svg.circle(0, 42, 31, METAL), 42


def _star(tones, color):
    column = svg.path("M-7 70H7L17 133H-17Z", METAL) + svg.line("M0 92V126", color, 3.5)
    facets = svg.place(0, 54, 1, svg.around(5, svg.path("M0 0V-50L14.7-20.2Z", tones[2], 0.45)))
    return column + svg.star(0, 54, 50, METAL, 5, 0.5) + facets, 54


def _plate(tones, color):
    dish = (
        svg.circle(0, 0, 50, METAL) + svg.circle(0, 0, 35, tones[2]) + svg.circle(0, 0, 33, METAL)
    )
    gems = svg.around(12, svg.circle(0, -42, 3.4, color), svg.line("M0-22V-30", tones[2], 1.2))
    return _stem(108) + svg.place(0, 66, 1, dish, gems), 66


# Each gives its drawing, and the height of the medallion on it.
SHAPES = {
    "cup": _cup,
    "chalice": _chalice,
    "amphora": _amphora,
    "urn": _urn,
    "spire": _spire,
    "orb": _orb,
    "star": _star,
    "plate": _plate,
}


def draw(shape: str, metal: str, color: str, emblem) -> str:
    light, middle, dark = tones = svg.METALS[metal]
    body, medallion_height = SHAPES[shape](tones, color)
    medallion = svg.circle(0, 0, 26, dark) + svg.circle(0, 0, 23.5, color) + emblem(light, color)
    plinth = (
        svg.ellipse(0, 155, 42, 4, svg.BLACK, 0.3),
        svg.path("M-27 132H27L31 151H-31Z", "url(#plinth)"),
        svg.line("M-32 152H32", middle, 3.5),
        svg.path("M-14 137H14V146H-14Z", METAL),
    )
    sparkles = svg.star(-44, 14, 7, svg.WHITE, 4, 0.2) + svg.star(44, 120, 5, svg.WHITE, 4, 0.2)
    return svg.document(
        120,
        160,
        svg.gradient("metal", middle, light, middle, middle, dark, across=True),
        svg.gradient("plinth", color, svg.blend(color, svg.BLACK, 0.6)),
        svg.place(
            60, 0, 1, body, svg.place(0, medallion_height, 0.66, medallion), *plinth, sparkles
        ),
    )
