"""A stadium seen from above one stand, drawn around the origin, and the things built onto it."""

import math

from . import svg
from .scenery import halo

RIM_X, RIM_Y = 200, 62
GRASS, DIRT = ("#2FA957", "#27964B"), ("#C9955A", "#C28C51")


def pitch(colors=GRASS) -> str:
    def at(along: float, across: float):
        return along * (96 + 20 * across), 10 + 26 * across

    def area(start: float, end: float, half: float = 1):
        return svg.outline([at(start, -half), at(end, -half), at(end, half), at(start, half)])

    stripes = [svg.path(area(i / 5 - 1, i / 5 - 0.8), colors[i % 2]) for i in range(10)]
    chalk = area(-1, 0) + area(0, 1) + area(-1, -0.72, 0.55) + area(0.72, 1, 0.55)
    chalk += "M-20 10A20 7 0 1 0 20 10A20 7 0 1 0-20 10Z"
    turf = svg.path(area(-1, 1), colors[0]) + "".join(stripes)
    return turf + svg.line(chalk, svg.WHITE, 1.2, 0.9)


def goals() -> str:
    return svg.mirrored(svg.line("M92 4V-9L100 3V16", svg.WHITE, 2))


def stand(seats: str, roof: str | None = None) -> str:
    """One straight stand behind the pitch."""
    rows = "".join(
        svg.path(f"M-74 {y}H74v6H-74Z", svg.blend(seats, svg.INK, 0.12 * index))
        + _crowd(f"M-71 {y + 1}H71", index)
        for index, y in enumerate((-28, -34, -40) if roof else (-26, -32))
    )
    if not roof:
        return rows
    posts = svg.line("M-74-22V-52M74-22V-52M-25-40V-52M25-40V-52", "#E8EEF7", 2)
    return rows + posts + svg.path("M-86-50-70-66H70L86-50Z", roof)


def bowl(roof: str, seats: str, wall: str, depth: float, facade) -> str:
    """`facade(depth)` draws one bay of the outer wall, hanging from the origin."""
    outer = f"M-{RIM_X} 0v{depth}A{RIM_X} {RIM_Y} 0 0 0 {RIM_X} {depth}V0Z"
    dark = svg.blend(wall, svg.INK, 0.55)
    parts = [
        svg.ellipse(0, depth + 6, RIM_X + 18, RIM_Y + 6, svg.BLACK, 0.28),
        svg.gradient("wall", dark, wall, wall, dark, across=True),
        svg.path(outer, "url(#wall)"),
        *_bays(facade(depth)),
        svg.gradient("roof", svg.blend(roof, svg.INK, 0.2), roof),
        svg.ellipse(0, 0, RIM_X + 4, RIM_Y + 1, "url(#roof)"),
        svg.line(_spokes(), svg.INK, 1, 0.2),
    ]
    for tier in range(4):
        x, y, drop = 176 - 11 * tier, 51 - 4 * tier, 3 * tier - 1
        parts.append(svg.ellipse(0, drop, x, y, svg.blend(seats, svg.INK, 0.5 - 0.15 * tier)))
        x, y = x - 5, y - 3
        parts.append(_crowd(f"M-{x} {drop}a{x} {y} 0 1 0 {2 * x} 0a{x} {y} 0 1 0-{2 * x} 0", tier))
    parts += [svg.ellipse(0, 13, 130, 35, "#1B7A3D"), svg.place(0, 4, 0.84, pitch())]
    return "".join(parts)


def arches(color: str):
    return lambda depth: svg.path(f"M-8 {depth - 2}V18Q-8 12 0 6Q8 12 8 18V{depth - 2}Z", color)


def pillars(color: str):
    return lambda depth: svg.path(f"M-7 4H7V9H3V{depth - 4}H6v4H-6v-4H-3V9H-7Z", color)


def lattice(color: str):
    return lambda depth: svg.line(f"M-15 3 15 {depth - 2}M15 3-15 {depth - 2}", color, 2)


def lamps(*colors: str):
    return lambda depth: "".join(
        svg.line(f"M-10 {depth * index / (len(colors) + 1):.0f}h20", color, 4)
        for index, color in enumerate(colors, 1)
    )


def floodlights(x: float, y: float, height: float) -> str:
    top = y - height
    mast = svg.line(f"M{x} {y}V{top}", "#C9D6E8", 3)
    lamp = svg.path(f"M{x - 12} {top - 7}h24v12h-24Z", "#FFF6CF")
    return halo(x, top, 40, "#FFF3C0") + halo(-x, top, 40, "#FFF3C0") + svg.mirrored(mast, lamp)


def sails() -> str:
    sail = svg.path("M-34 0Q-20-50 26-72Q12-34 34 0Z", svg.WHITE)
    sail += svg.path("M26-72Q12-34 34 0H6Q2-40 26-72Z", "#C5DCEE")
    spots = ((170, -22, 0.7), (112, -44, 0.85), (42, -54, 1))
    return svg.mirrored(*(svg.place(x, y, scale, sail) for x, y, scale in spots))


def arch(color: str) -> str:
    cables = "".join(
        f"M{186 * math.cos(turn):.0f} {-150 * math.sin(turn):.0f}"
        f"L{160 * math.cos(turn):.0f} {-54 * math.sin(turn):.0f}"
        for turn in (math.pi * index / 14 for index in range(1, 14))
    )
    bow = "M-186 0A186 150 0 0 1 186 0"
    glow = svg.line(bow, color, 14, 0.2)
    return svg.line(cables, color, 0.8, 0.5) + glow + svg.line(bow, color, 5)


def wings(*colors: str) -> str:
    feather = "M0 0Q40-30 128-18Q84 18 0 0Z"
    feathers = [
        svg.group(
            f"rotate({-78 + 13 * index}) scale({1.05 - 0.04 * index:.2f})",
            svg.path(feather, colors[index % len(colors)]),
            svg.line("M8-2Q60-8 112-15", svg.WHITE, 1, 0.5),
        )
        for index in range(7)
    ]
    return svg.mirrored(svg.place(140, -16, 1, *feathers))


def _crowd(route: str, row: int) -> str:
    dashes = {"stroke_dasharray": f"2 {2 + row % 2} 1.5 4", "stroke_width": 2.2}
    color = ("#FFFFFF", "#FFD9A8")[row % 2]
    return svg.element("path", d=route, fill="none", stroke=color, opacity=0.75, **dashes)


def _bays(bay: str) -> list[str]:
    turns = [math.pi * (index + 0.5) / 21 for index in range(1, 20)]
    return [
        svg.group(
            f"matrix({math.sin(turn):.2f} {-0.31 * math.cos(turn):.2f} 0 1 "
            f"{RIM_X * math.cos(turn):.1f} {RIM_Y * math.sin(turn):.1f})",
            bay,
        )
        for turn in turns
    ]


def _spokes() -> str:
    turns = [math.pi * index / 18 for index in range(36)]
    return "".join(f"M0 0L{RIM_X * math.cos(t):.0f} {RIM_Y * math.sin(t):.0f}" for t in turns)
