"""The skies and landscapes that the stadiums stand in, on a banner's canvas."""

import random

from . import svg

WIDTH, HEIGHT, HORIZON = 640, 360, 196


def box(x: float, y: float, width: float, height: float, fill: str, opacity=None) -> str:
    return svg.element("rect", x=x, y=y, width=width, height=height, fill=fill, opacity=opacity)


def sky(*colors: str) -> str:
    return svg.gradient("sky", *colors) + box(0, 0, WIDTH, HORIZON + 1, "url(#sky)")


def ground(*colors: str) -> str:
    return svg.gradient("land", *colors) + box(0, HORIZON, WIDTH, HEIGHT - HORIZON, "url(#land)")


def halo(x: float, y: float, radius: float, color: str) -> str:
    name = f"halo{x:.0f}_{y:.0f}"
    stops = "".join(
        svg.element("stop", offset=offset, stop_color=color, stop_opacity=opacity)
        for offset, opacity in ((0, 0.8), (0.35, 0.28), (1, 0))
    )
    paint = svg.element("radialGradient", stops, id=name, cx=0.5, cy=0.5, r=0.5)
    return svg.element("defs", paint) + svg.circle(x, y, radius, f"url(#{name})")


def sun(x: float, y: float, radius: float, color: str) -> str:
    return halo(x, y, radius * 4, color) + svg.circle(x, y, radius, color)


def stars(count: int) -> str:
    dice = random.Random(count)
    spots = [(dice.uniform(0, WIDTH), dice.uniform(0, 160), dice.random()) for _ in range(count)]
    return "".join(svg.circle(x, y, 0.5 + size, svg.WHITE, 0.4 + size / 2) for x, y, size in spots)


def cloud(x: float, y: float, scale: float, opacity: float = 0.7) -> str:
    shape = "M-50 10A14 14 0 0 1-32-6A22 22 0 0 1 8-16A18 18 0 0 1 36-4A13 13 0 0 1 52 10Z"
    return svg.place(x, y, scale, svg.path(shape, svg.WHITE, opacity))


def hills(color: str, *heights: float) -> str:
    step = WIDTH / (len(heights) - 1)
    curve = f"M0 {HORIZON + 1}V{HORIZON - heights[0]}"
    for index, (before, height) in enumerate(zip(heights, heights[1:]), 1):
        middle, top = (index - 0.5) * step, HORIZON - height
        curve += f"C{middle} {HORIZON - before} {middle} {top} {index * step} {top}"
    return svg.path(curve + f"V{HORIZON + 1}Z", color)


def peak(x: float, height: float, color: str, snow: str | None = None) -> str:
    parts = [svg.path("M-130 1-52-62-40-58-8-100H6L44-56 58-60 130 1Z", color)]
    if snow:
        parts.append(svg.path("M-36-63-8-100H6L38-63 22-70 13-56 1-72-12-55-20-70Z", snow))
    parts.append(svg.path("M6-100 44-56 58-60 130 1H30L8-38 18-52Z", svg.INK, 0.22))
    return svg.place(x, HORIZON, height / 100, *parts)


def tree(x: float, y: float, scale: float, color: str) -> str:
    crown = svg.circle(-12, -30, 16, color) + svg.circle(12, -32, 17, color)
    top = svg.circle(0, -46, 18, svg.blend(color, svg.WHITE, 0.12))
    return svg.place(x, y, scale, svg.line("M0 0V-24", "#4A3020", 5), crown, top)


def cypress(x: float, y: float, scale: float, color: str) -> str:
    shape = "M0-80C16-50 20-12 3-4V2H-3V-4C-20-12-16-50 0-80Z"
    return svg.place(x, y, scale, svg.path(shape, color))


def palm(x: float, y: float, scale: float, color: str) -> str:
    frond = svg.path("M0 0Q22-20 46 4Q22-8 0 0Z", color)
    fronds = [svg.group(f"rotate({angle})", frond) for angle in (-55, -22, 10, 42)]
    crown = svg.place(6, -84, 1, svg.mirrored(*fronds))
    return svg.place(x, y, scale, svg.line("M0 0Q-4-48 6-84", color, 5), crown)


def houses(color: str, light: str, tallest: float, seed: int) -> str:
    """A row of buildings along the horizon, some of whose windows are lit."""
    dice, x, walls, windows = random.Random(seed), 0, "", ""
    while x < WIDTH:
        width, top = dice.randint(22, 44), HORIZON - round(dice.uniform(0.3, 1) * tallest)
        walls += f"M{x} {HORIZON + 1}V{top}h{width}V{HORIZON + 1}Z"
        floors = range(top + 6, HORIZON, 11)
        spots = [(i, j) for i in range(x + 5, x + width - 5, 8) for j in floors]
        windows += "".join(f"M{i} {j}h3v5h-3Z" for i, j in spots if dice.random() < 0.35)
        x += width + dice.randint(0, 6)
    return svg.path(walls, color) + svg.path(windows, light, 0.8)


def ripples(color: str) -> str:
    dice = random.Random(1)
    strokes = "".join(
        f"M{dice.randint(0, WIDTH)} {dice.randint(HORIZON + 6, HEIGHT)}h{dice.randint(10, 44)}"
        for _ in range(70)
    )
    return svg.line(strokes, color, 1.5, 0.45)


def furrows(color: str) -> str:
    strokes = "".join(f"M{320 + i * 34} {HORIZON}L{320 + i * 130} {HEIGHT}" for i in range(-10, 11))
    strokes += "".join(f"M0 {HORIZON + depth}H{WIDTH}" for depth in (10, 28, 58, 104))
    return svg.line(strokes, color, 1.6, 0.45)


def sailboat(x: float, y: float, scale: float) -> str:
    sails = svg.path("M2-6V-50L28-6ZM-2-6V-40L-20-6Z", svg.WHITE)
    return svg.place(x, y, scale, sails, svg.path("M-26-2H32L22 8H-18Z", "#7A3F1D"))


def dome(x: float, scale: float, tile: str, brick: str) -> str:
    bulb = svg.path("M-26-44C-42-72-14-88 0-104C14-88 42-72 26-44Z", tile)
    tower = box(46, -112, 8, 112, brick) + svg.path("M43-112H57V-118L50-130 43-118Z", tile)
    hall = box(-40, -44, 80, 45, brick) + svg.line("M-28-50H28M0-104V-114", "#FFE08A", 3)
    return svg.place(x, HORIZON, scale, svg.mirrored(tower), bulb, hall)


def column(x: float, y: float, scale: float, color: str) -> str:
    capital = "M-8-112H8L10-122 22-124 24-136 12-134 8-128H-8L-12-134-24-136-22-124-10-122Z"
    shaft = svg.path("M-13 0-8-10-6-112H6L8-10 13 0Z" + capital, color)
    return svg.place(x, y, scale, shaft, svg.line("M-2-12V-108M3-12V-108", svg.INK, 1, 0.25))


def beam(x: float, lean: float, color: str) -> str:
    corners = [(x - 3, HORIZON), (x + lean - 22, 0), (x + lean + 22, 0), (x + 3, HORIZON)]
    return svg.path(svg.outline(corners), color, 0.16)


def firework(x: float, y: float, scale: float, color: str) -> str:
    ray = svg.line("M0-8V-22", color, 1.6) + svg.circle(0, -28, 1.8, svg.WHITE)
    return halo(x, y, 44 * scale, color) + svg.place(x, y, scale, svg.around(14, ray))
