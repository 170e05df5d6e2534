"""Outlines of badges in a 100 x 120 box, and the patterns that fill them.

QtSvg cannot clip, so both are polygons and a pattern is cut to its outline here.
"""

import math

Point = tuple[float, float]
Polygon = list[Point]

CENTRE = (50, 62)
CURVE_STEPS = 12


def _curve(start: Point, control: Point, end: Point) -> Polygon:
    shares = (step / CURVE_STEPS for step in range(CURVE_STEPS + 1))
    return [
        tuple(
            (1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c
            for a, b, c in zip(start, control, end)
        )
        for t in shares
    ]


def _symmetric(right_half: Polygon) -> Polygon:
    return right_half + [(100 - x, y) for x, y in reversed(right_half)]


def _oval(width: float, height: float, corners: int = 56) -> Polygon:
    angles = (2 * math.pi * index / corners for index in range(corners))
    return [(CENTRE[0] + width * math.sin(a), CENTRE[1] - height * math.cos(a)) for a in angles]


_POINTED_FOOT = _curve((94, 60), (94, 98), (50, 117))

OUTLINES = {
    "arched": _symmetric(_curve((50, 5), (74, 5), (94, 14)) + _POINTED_FOOT),
    "peaked": _symmetric(_curve((50, 3), (70, 17), (94, 15)) + _POINTED_FOOT),
    "eared": _symmetric(_curve((50, 5), (66, 16), (82, 6)) + [(94, 20)] + _POINTED_FOOT),
    "cupped": _symmetric([(50, 9), (92, 9)] + _curve((92, 74), (91, 115), (50, 115))),
    "pennant": _symmetric([(50, 8), (91, 8), (91, 92), (50, 117)]),
    "tapered": _symmetric(
        _curve((50, 6), (76, 6), (97, 18)) + _curve((97, 18), (94, 86), (50, 118))
    ),
    "hexagon": _symmetric([(50, 6), (96, 32), (96, 92), (50, 118)]),
    "round": _oval(49, 49),
    "oval": _oval(44, 56),
}


def _band(left: float, top: float, right: float, bottom: float) -> Polygon:
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def _ray(index: int) -> Polygon:
    angles = (math.pi * (2 * index + side) / 8 for side in (-0.5, 0.5))
    return [CENTRE] + [(CENTRE[0] + 99 * math.sin(a), CENTRE[1] - 99 * math.cos(a)) for a in angles]


# Convex pieces with their corners in clockwise order.
PATTERNS = {
    "stripes": [_band(x, 0, x + 13, 120) for x in (17.5, 43.5, 69.5)],
    "pinstripes": [_band(x, 0, x + 3, 120) for x in range(16, 90, 11)],
    "hoops": [_band(0, y, 100, y + 14) for y in (27, 55, 83)],
    "halves": [_band(50, 0, 100, 120)],
    "quarters": [_band(50, 0, 100, 58), _band(0, 58, 50, 120)],
    "sash": [[(86, 0), (112, 18), (14, 120), (-12, 102)]],
    "cross": [_band(41, 0, 59, 120), _band(0, 49, 100, 67)],
    "rays": [_ray(index) for index in range(8)],
    "chevron": [[(0, 60), (50, 85), (50, 99), (0, 74)], [(50, 85), (100, 60), (100, 74), (50, 99)]],
    "chief": [_band(0, 0, 100, 29), _band(0, 32, 100, 34.5)],
    "skirt": [_band(x, 78, x + 9, 120) for x in range(9, 90, 18)] + [_band(0, 75, 100, 78)],
}

RIGHT_HALF = PATTERNS["halves"][0]
GLOSS = [(0, 0), (100, 0), (100, 22), (0, 58)]


def inset(polygon: Polygon, margin: float) -> Polygon:
    across, down = 1 - margin / 45, 1 - margin / 52
    x0, y0 = CENTRE
    return [(x0 + (x - x0) * across, y0 + (y - y0) * down) for x, y in polygon]


def clip(polygon: Polygon, window: Polygon) -> Polygon:
    """The part of `polygon` inside a convex, clockwise `window`."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in polygon]
        kept = []
        for index, (point, depth) in enumerate(zip(polygon, depths)):
            before, depth_before = polygon[index - 1], depths[index - 1]
            if (depth >= 0) != (depth_before >= 0):
                share = depth_before / (depth_before - depth)
                kept.append(tuple(a + (b - a) * share for a, b in zip(before, point)))
            if depth >= 0:
                kept.append(point)
        polygon = kept
    return polygon
