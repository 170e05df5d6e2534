"""Builds SVG text in the subset that QtSvg draws, and mixes colours."""

import math

INK = "#15223A"
WHITE = "#FFFFFF"
BLACK = "#000000"

# The light, middle and dark tones of each metal.
METALS = {
    "gold": ("#FFF0A8", "#F5BE36", "#B8720C"),
    "silver": ("#FFFFFF", "#CBD7E8", "#7F91AB"),
    "bronze": ("#FFD0A6", "#D98A4A", "#8F4A1C"),
}


def document(width: int, height: int, *parts: str) -> str:
    body = "\n".join(part for part in parts if part)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n{body}\n</svg>\n'
    )


def element(tag: str, content: str = "", **attributes) -> str:
    """Underscores in attribute names become hyphens; an attribute that is None is left out."""
    text = "".join(
        f' {name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{content}</{tag}>" if content else f"<{tag}{text}/>"


def path(d: str, fill: str, opacity: float | None = None) -> str:
    return element("path", d=d, fill=fill, opacity=opacity, fill_rule="evenodd")


def line(d: str, color: str, width: float, opacity: float | None = None) -> str:
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return element(
        "path", d=d, fill="none", stroke=color, stroke_width=width, opacity=opacity, **rounded
    )


def ellipse(
    x: float, y: float, rx: float, ry: float, fill: str, opacity: float | None = None
) -> str:
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, opacity=opacity)


def circle(x: float, y: float, radius: float, fill: str, opacity: float | None = None) -> str:
    return element("circle", cx=x, cy=y, r=radius, fill=fill, opacity=opacity)


def outline(points) -> str:
    """The path data of a polygon; empty when it has no points."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z" if points else ""


def group(transform: str, *parts: str) -> str:
    return element("g", "".join(parts), transform=transform)


def place(x: float, y: float, scale: float, *parts: str) -> str:
    return group(f"translate({x:.1f} {y:.1f}) scale({scale:.3f})", *parts)


def mirrored(*parts: str, axis: float = 0) -> str:
    """The parts, and their reflection in the vertical line at `axis`."""
    return "".join(parts) + group(f"matrix(-1 0 0 1 {2 * axis} 0)", *parts)


def around(count: int, *parts: str) -> str:
    """The parts, repeated evenly around the origin."""
    return "".join(group(f"rotate({360 * index / count:.1f})", *parts) for index in range(count))


def star(x: float, y: float, radius: float, fill: str, points: int = 5, waist: float = 0.45) -> str:
    corners = []
    for index in range(2 * points):
        reach, angle = radius * (waist if index % 2 else 1), math.pi * index / points
        corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
    return path(outline(corners), fill)


def gradient(name: str, *colors: str, across: bool = False) -> str:
    """Defines the paint `url(#name)`, running downwards or across."""
    stops = "".join(
        element("stop", offset=index / (len(colors) - 1), stop_color=color)
        for index, color in enumerate(colors)
    )
    ends = {"x1": 0, "y1": 0, "x2": int(across), "y2": int(not across)}
    return element("defs", element("linearGradient", stops, id=name, **ends))


def blend(first: str, second: str, share: float) -> str:
    """`first`, moved by `share` towards `second`."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def brightness(color: str) -> float:
    red, green, blue = _channels(color)
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255


def distance(first: str, second: str) -> float:
    return math.dist(_channels(first), _channels(second))


def legible(ground: str, *choices: str) -> str:
    """The first choice that stands out against `ground`; failing that, white or ink."""
    for color in (*choices, WHITE):
        if abs(brightness(color) - brightness(ground)) > 0.3:
            return color
    return INK


def _channels(color: str) -> bytes:
    return bytes.fromhex(color[1:7])
