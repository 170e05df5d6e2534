"""Each tactic as a coach would chalk it, to lie over a pitch of 280 x 130 on which the team attacks to the right."""

import math

from art import svg

RUN, BALL, RIVAL = "#B6F23A", "#FFC83D", "#FF5468"


def players(*spots: tuple[int, int], color: str = svg.WHITE) -> str:
    return "".join(svg.circle(x, y, 8, svg.INK) + svg.circle(x, y, 6.5, color) for x, y in spots)


def arrow(start: tuple[int, int], end: tuple[int, int], color: str, via: tuple[int, int] | None = None) -> str:
    """Straight, or bent towards `via`. It stops short of whoever stands at its end."""
    via = via or start
    angle = math.degrees(math.atan2(end[1] - via[1], end[0] - via[0]))
    tail = (end[0] - 16 * math.cos(math.radians(angle)), end[1] - 16 * math.sin(math.radians(angle)))
    shaft = svg.line(f"M{start[0]} {start[1]}Q{via[0]} {via[1]} {tail[0]:.1f} {tail[1]:.1f}", color, 3.5)
    return shaft + svg.group(f"translate({end[0]} {end[1]}) rotate({angle:.1f})", svg.path("M-8 0-20-7V7Z", color))


def runs(spots: list[tuple[int, int]], length: int) -> str:
    return "".join(arrow((x, y), (x + length, y), RUN) for x, y in spots) + players(*spots)


def passes(*spots: tuple[int, int]) -> str:
    return "".join(arrow(start, end, BALL) for start, end in zip(spots, spots[1:])) + players(*spots)


def press(rival: tuple[int, int], *spots: tuple[int, int]) -> str:
    return "".join(arrow(spot, rival, RUN) for spot in spots) + players(*spots) + players(rival, color=RIVAL)


BOARDS = {
    "Bus": players(*((36, y) for y in range(25, 106, 20)), *((60, y) for y in range(35, 96, 20)))
    + arrow((150, 65), (68, 65), RIVAL)
    + players((150, 65), color=RIVAL),
    "Defence": runs([(104, 24), (92, 51), (92, 79), (104, 106)], -54),
    "CounterAttack": arrow((60, 65), (236, 60), BALL) + players((60, 65)) + runs([(120, 26), (120, 104)], 110),
    "LongPass": arrow((44, 92), (226, 78), BALL, via=(135, -30)) + players((44, 92), (226, 78)),
    "ShortPass": passes((56, 84), (100, 48), (146, 84), (192, 48), (234, 78)),
    "Cross": runs([(120, 20)], 88)
    + arrow((212, 20), (244, 84), BALL, via=(262, 30))
    + players((212, 20), (244, 84), (216, 92)),
    "Shoot": arrow((168, 40), (282, 57), BALL) + arrow((176, 96), (282, 73), BALL) + players((168, 40), (176, 96)),
    "Attack": runs([(150, 28), (170, 65), (150, 102)], 76),
    "HeavyAttack": runs([(160, 19), (176, 42), (186, 65), (176, 88), (160, 111)], 88),
    "Pressing": press((210, 65), (160, 28), (140, 65), (160, 102), (248, 22), (248, 108)),
    "TikitTaka": passes((96, 96), (120, 34), (154, 96), (96, 96)) + passes((120, 34), (190, 34), (154, 96), (228, 86)),
}


def build():
    for tactic, board in BOARDS.items():
        yield f"pictures/tactics/{tactic}.svg", svg.document(280, 130, board)
