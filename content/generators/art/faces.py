"""Draws a neck and a head about x = 0."""

from art import hair, svg
from art.looks import Look

EYE_LEVEL = 39.5


def shadow(look: Look) -> str:
    return svg.blend(look.skin, "#5A2412", 0.3)


def neck(look: Look) -> str:
    skin = svg.path(
        "M-10 56V69L-15 74 0 90 15 74 10 69V56Z", svg.blend(look.skin, shadow(look), 0.4)
    )
    under_chin = svg.path("M-10 56V64Q0 76 10 66V56Z", shadow(look))
    return hair.behind(look.hair_style, look.hair_color) + skin + under_chin


def head(look: Look) -> str:
    jaw = f"{look.jaw:.1f}"
    right = f"M0 14C12 14 18 22 18 34Q18.5 53 {jaw} 60Q6 66 0 66"
    left = f"Q-6 66-{jaw} 60Q-18.5 53-18 34C-18 22-12 14 0 14Z"
    ear = svg.ellipse(18.6, 42, 3.2, 5.2, look.skin) + svg.ellipse(19.2, 42, 1.4, 3, shadow(look))
    return svg.group(
        f"scale({look.head_width:.2f} 1)",
        svg.mirrored(ear),
        svg.path(right + left, look.skin),
        svg.path(right + "Q13 58 13.5 40 14 20 0 14Z", shadow(look), 0.35),
        _wrinkles(look) if look.older else "",
        hair.beard(look.beard, look.hair_color, look.jaw),
        svg.mirrored(svg.group(f"translate({look.eye_gap:.1f} {EYE_LEVEL})", _eye(look))),
        _nose(look),
        _mouth(look),
        hair.on_top(look.hair_style, look.hair_color),
        _glasses() if look.glasses else "",
    )


def _eye(look: Look) -> str:
    height, tilt = look.eye_height, look.brow_tilt
    lid = f"M-3.6 .3Q0 {-2 * height:.1f} 3.7 0"
    brow = f"M-4 {tilt - 5:.1f}Q1 -6.8 4.8 {-4.4 - tilt / 2:.1f}"
    return (
        svg.path(f"{lid}Q0 {1.8 * height:.1f}-3.6 .3Z", "#FBF7F2")
        + svg.ellipse(-0.1, 0, 1.8, height * 0.95, look.eye_color)
        + svg.circle(-0.1, 0, 0.9, "#120C0A")
        + svg.line(lid, "#2A1810", 0.8)
        + svg.line(brow, svg.blend(look.hair_color, svg.BLACK, 0.25), look.brow_weight)
    )


def _nose(look: Look) -> str:
    width = f"{look.nose_width:.1f}"
    bridge = svg.path(f"M1 39Q1.5 45 {width} 49L0 50.5Z", shadow(look), 0.7)
    tip = svg.line(f"M-{width} 49Q0 51.8 {width} 49", svg.blend(shadow(look), svg.BLACK, 0.15), 1.1)
    return bridge + tip


def _mouth(look: Look) -> str:
    lips = svg.blend(look.skin, "#5C1418", 0.62)
    if look.smile > 3:
        grin = "M-5.2 55.6Q0 56.8 5.2 55.6 0 62.4-5.2 55.6Z"
        return svg.path(grin, svg.WHITE) + svg.line(grin, lips, 0.9)
    closed = svg.line(f"M-4.8 56.4Q0 {56.6 + look.smile} 4.8 56.4", lips, 1.3)
    return closed + svg.ellipse(0, 59 + look.smile / 3, 2.6, 0.7, shadow(look), 0.6)


def _wrinkles(look: Look) -> str:
    creases = "M0 27Q5 27 8 28M0 30H5M5 43Q8 44.5 11 43M5.5 49Q8.5 52 8.5 56"
    return svg.mirrored(svg.line(creases, shadow(look), 0.7, 0.8))


def _glasses() -> str:
    frame = "M0 38.5H2.5Q2 36 5 36H11Q14 36 13.5 39 13.5 44 8 44T2.5 38.5M13.5 38 18 37"
    return svg.mirrored(svg.line(frame, svg.INK, 1.2))
