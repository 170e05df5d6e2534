"""The shop's offers: heaps of a resource's icon that grow from a handful to a chest, and its gift box."""

import random
import re

from art import svg
from art.packs import sparkle
from art.svg import BLACK, METALS, WHITE

WIDTH, HEIGHT = 240, 180
FLOOR = 164
ICON_SIZE = 64

# The colour of each resource's sack, chests and gift box.
COLORS = {"Gem": "#8A4BE8", "Coin": "#C23A3A", "TToken": "#3FA84E", "AnalyzeToken": "#D9752A"}


def piece(x: float, y: float, size: float, turn: float = 0) -> str:
    centred = f"scale({size / ICON_SIZE:.3f}) translate({-ICON_SIZE / 2} {-ICON_SIZE / 2})"
    return svg.group(f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) {centred}", '<use xlink:href="#piece"/>')


def heap(bottom: float, rows: tuple[int, ...], size: float) -> str:
    """`rows` counts the pieces from the top down; the lower ones lie in front."""
    dice = random.Random(sum(rows))
    pieces = []
    for row, count in enumerate(rows):
        y = bottom - size * (0.5 + 0.42 * (len(rows) - 1 - row))
        for index in sorted(range(count), key=lambda index: -abs(index - (count - 1) / 2)):
            x = WIDTH / 2 + size * 0.68 * (index - (count - 1) / 2)
            pieces.append(piece(x, y + dice.uniform(-2, 2), size, dice.uniform(-20, 20)))
    return "".join(pieces)


def box(x: float, y: float, width: float, height: float, fill: str, opacity=None) -> str:
    return svg.element("rect", x=x, y=y, width=width, height=height, rx=4, fill=fill, opacity=opacity)


def sack(color: str) -> str:
    body = "M88 78C52 104 48 164 92 164H148C192 164 188 104 152 78Z"
    return (
        svg.ellipse(120, 60, 48, 12, svg.blend(color, BLACK, 0.6))
        + heap(74, (2, 3), 40)
        + svg.path(body, "url(#cloth)")
        + svg.path("M70 58Q120 78 170 58L152 84H88Z", svg.blend(color, WHITE, 0.2))
        + svg.line("M88 84Q120 94 152 84M140 88q10 10 8 24M140 88q18 2 24 16", METALS["gold"][1], 5)
        + svg.line("M82 106Q68 126 76 146", WHITE, 4, 0.3)
        + piece(118, 128, 42)
        + piece(54, 148, 36, -18)
        + piece(186, 149, 34, 14)
    )


def chest(color: str, half: int, rows: tuple[int, ...]) -> str:
    left, top = WIDTH / 2 - half, FLOOR - 60
    lid = f"M{left + 4} {top}l-8-56q0-18 20-18h{2 * half - 32}q20 0 20 18l-8 56Z"
    straps = (box(x, top, 14, 60, "url(#trim)") for x in (left, left + 2 * half - 14))
    return (
        svg.element("path", d=lid, fill=svg.blend(color, BLACK, 0.55), stroke="url(#trim)", stroke_width=7)
        + heap(top + 20, rows, 38)
        + box(left, top, 2 * half, 60, "url(#cloth)")
        + svg.line(f"M{left + 4} {top + 28}h{2 * half - 8}m0 16H{left + 4}", BLACK, 1.5, 0.25)
        + "".join(straps)
        + box(left - 4, top - 2, 2 * half + 8, 12, "url(#trim)")
        + box(106, top + 2, 28, 32, "url(#trim)")
        + svg.circle(120, top + 15, 4.5, svg.INK)
        + svg.line(f"M120 {top + 16}v9", svg.INK, 4)
    )


def hoard(color: str) -> str:
    spilled = ((26, 132), (214, 130), (20, 152), (46, 154), (72, 160), (220, 152), (194, 155), (168, 160))
    return chest(color, 84, (2, 3, 4, 5, 6)) + "".join(piece(x, y, 34, x % 40 - 20) for x, y in spilled)


def gift(color: str) -> str:
    bow = svg.mirrored(svg.path("M0-8C-10-36-40-28-28-12Q-18-6 0-8Z", "url(#trim)"))
    lid = bow + box(-54, -10, 108, 22, "url(#cloth)") + box(-9, -10, 18, 22, "url(#trim)")
    return (
        heap(112, (1, 2, 3), 44)
        + box(70, 96, 100, 68, "url(#cloth)")
        + box(70, 96, 100, 8, WHITE, 0.2)
        + box(110, 96, 20, 68, "url(#trim)")
        + svg.group("translate(186 126) rotate(62) scale(0.78)", lid)
        + piece(50, 148, 36, -16)
    )


def picture(icon: str, color: str, drawing: str, sparkles: int) -> str:
    definitions = "".join(re.findall(r"<defs>.*?</defs>", icon, re.DOTALL))
    shapes = re.sub(r"<defs>.*?</defs>|</?svg[^>]*>", "", icon, flags=re.DOTALL)
    places = ((176, 52, 10), (58, 66, 7), (206, 92, 6), (30, 40, 9), (150, 16, 7))[:sparkles]
    text = svg.document(
        WIDTH,
        HEIGHT,
        definitions,
        svg.element("defs", svg.element("g", shapes, id="piece")),
        svg.gradient("cloth", svg.blend(color, WHITE, 0.15), svg.blend(color, BLACK, 0.4)),
        svg.gradient("trim", *METALS["gold"]),
        svg.ellipse(WIDTH / 2, FLOOR, 56 + 11 * sparkles, 10, BLACK, 0.3),
        drawing,
        *(sparkle(*place) for place in places),
    )
    return text.replace("<svg ", '<svg xmlns:xlink="http://www.w3.org/1999/xlink" ', 1)


def build(icons: dict[str, str]):
    """`icons` holds the SVG text of each resource's icon."""
    for name, color in COLORS.items():
        heaps = (heap(FLOOR, (1, 2), 62), heap(FLOOR, (1, 2, 3, 4), 52))
        sizes = (*heaps, sack(color), chest(color, 64, (2, 3, 4)), hoard(color))
        for size, drawing in enumerate(sizes, start=1):
            yield f"pictures/offers/{name}-{size}.svg", picture(icons[name], color, drawing, size)
        yield f"pictures/offers/{name}-free.svg", picture(icons[name], color, gift(color), 3)
