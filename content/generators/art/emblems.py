"""The emblems on crests and logos. Each fits a circle of radius 20 around the origin.

An emblem is a function of its own colour and of the ground behind it.
"""

from art.svg import INK, WHITE, around, circle, line, mirrored, path, star


def ball(_color: str, _ground: str) -> str:
    panel = path("M0-11.5 5.5-15.5Q0-18-5.5-15.5Z", INK) + line(
        "M0-6V-12M5.5-15.2 12.8-9.9", INK, 1.1
    )
    centre = path("M0-7 6.7-2.2 4.1 5.7H-4.1L-6.7-2.2Z", INK)
    return circle(0, 0, 18, INK) + circle(0, 0, 16.6, WHITE) + around(5, panel) + centre


def lion(color: str, ground: str) -> str:
    mane = around(12, path("M-6-10Q-6-18 2-20Q1-15 6-10Z", color)) + circle(0, 0, 13, color)
    face = line("M0-10Q7-13 10-7Q11 3 6 9Q3 13 0 13M0 5Q2 9 5 6", ground, 1.4)
    return mane + mirrored(face, path("M2-2 8-5 6-1Z", ground)) + path("M-3.5 1.5H3.5L0 6Z", ground)


def eagle(color: str, ground: str) -> str:
    wing = path("M2-4Q10-4 18-15Q20-8 16-4L20-5Q18 2 13 3L16 4Q12 9 4 7Z", color)
    body = path("M-4-3-3-10-9-10Q-6-17 1-16Q5-14 4-3L3 9 8 17 3 16 0 20-3 16-8 17-3 9Z", color)
    return mirrored(wing) + body + circle(-1, -13, 1, ground)


def bull(color: str, ground: str) -> str:
    head = path("M-1-8H7Q16-9 13-19Q23-7 10-2L16 1 9 4 6 12Q8 18-1 19Z", color)
    return mirrored(head) + mirrored(path("M2.5 3 7 0 6 4Z", ground), circle(2.8, 14, 1.3, ground))


def wolf(color: str, ground: str) -> str:
    head = path("M-1-9H5L14-18 15-4 19 3 12 7 5 17-1 20Z", color)
    marks = path("M3 2 11-3 8 3ZM9-8 12-12 12.5-6Z", ground)
    return mirrored(head) + mirrored(marks) + path("M-3 11H3L0 15Z", ground)


def horse(color: str, ground: str) -> str:
    head = path("M-10 17Q-9 7-1 1L-7 1-13 5-17 0-6-13-5-19 0-14Q17-11 13 17Z", color)
    return head + circle(-5, -8, 1.3, ground) + line("M3-9Q11-3 9 13", ground, 1.3)


def crown(color: str, ground: str) -> str:
    pearls = "".join(circle(x, y, 2.5, color) for x, y in ((-16, -9), (0, -15), (16, -9)))
    body = path("M-13 8-16-8-7-1 0-14 7-1 16-8 13 8ZM-13 10H13V14H-13Z", color)
    return body + pearls + star(0, 2, 4, ground, 4)


def tower(color: str, _ground: str) -> str:
    walls = "M-12-16H-7V-12H-3V-16H3V-12H7V-16H12V-7L8-4 10 12H13V16H4V8A4 4 0 0 0-4 8V16H-13V12H-10L-8-4-12-7Z"
    return path(walls + "M-1.5-6H1.5V0H-1.5Z", color)


def anchor(color: str, ground: str) -> str:
    iron = line("M0-10V16M-7-6H7M-13 6Q-10 16 0 16T13 6", color, 3.4)
    flukes = mirrored(path("M15 0 17 10 8 7Z", color))
    return iron + flukes + circle(0, -14, 5, color) + circle(0, -14, 2, ground)


def ship(color: str, _ground: str) -> str:
    return path("M-17 9H17L11 16H-11ZM1-19Q15-7 14 6H1ZM-2-14V6H-15Q-6-2-2-14Z", color)


def sun(color: str, ground: str) -> str:
    return star(0, 0, 20, color, 12, 0.6) + circle(0, 0, 10, ground) + circle(0, 0, 8, color)


def flame(color: str, _ground: str) -> str:
    outer = "M1-20Q2-10 9-4L11-9C22 9 9 19 0 19-14 19-18 5-10-6L-7-1Q-9-12 1-20Z"
    return path(outer + "M0 1Q-9 12 0 15 9 12 0 1Z", color)


def mountain(color: str, _ground: str) -> str:
    return path("M-18 11-3-16 5-2 9-7 18 11ZM-3-11-8-2-4-4-2 0 1-4Z", color) + line(
        "M-11 15H11", color, 2
    )


def cypress(color: str, ground: str) -> str:
    tree = path("M2-20C-16 0-14 13-2 13V19H2V13C14 13 14-2 3-13Z", color)
    return tree + line("M0-6V12M-4-2 0 2 4-2M-6 4 0 9 6 4", ground, 1.2)


def rose(color: str, ground: str) -> str:
    petals = around(5, path("M0 0C-15-10-7-21 0-17 7-21 15-10 0 0Z", color))
    folds = around(5, line("M0 0 8-11M-5-7Q0-14 5-7", ground, 1.2))
    return petals + folds + circle(0, 0, 5, ground) + circle(0, 0, 3.6, color)


def bolt(color: str, _ground: str) -> str:
    return path("M6-19-13 4H-2L-6 19 13-5H2Z", color)


def waves(color: str, _ground: str) -> str:
    swell = "".join(f"M-14 {y}q3.5-5 7 0t7 0 7 0 7 0" for y in (3, 11))
    return line(swell, color, 3) + star(0, -10, 8, color)


def lone_star(color: str, ground: str) -> str:
    return star(0, 0, 19, color) + around(5, path("M0 0V-19L5-7Z", ground, 0.3))


def globe(color: str, ground: str) -> str:
    grid = mirrored(line("M0-18Q18 0 0 18M0 0H18M0-8Q8-8 14-11M0 8Q8 8 14 11M0-18V18", ground, 1.4))
    return circle(0, 0, 18, color) + grid


def compass(color: str, ground: str) -> str:
    return star(0, 0, 15, color, 8, 0.5) + star(0, 0, 20, color, 4, 0.3) + circle(0, 0, 3.5, ground)


CLUB_EMBLEMS = (
    *(ball, lion, eagle, bull, wolf, horse, crown, tower, anchor, ship),
    *(sun, flame, mountain, cypress, rose, bolt, waves, lone_star, compass),
)
