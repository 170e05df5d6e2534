"""The banner of each stadium: its own building in its own landscape."""

from . import arenas, svg
from . import scenery as s


def khaki():
    yield s.sky("#5FA8DC", "#F6D9A4") + s.sun(500, 92, 22, "#FFF4CE")
    yield s.cloud(130, 84, 0.9) + s.hills("#D9B384", 40, 66, 30, 52, 24)
    yield s.houses("#B98757", "#5B3A22", 40, 3) + s.ground("#DDB178", "#A9733F")
    yield s.tree(54, 226, 1.3, "#5E8F3A") + s.tree(596, 222, 1.1, "#6B9A40")
    yield svg.place(320, 232, 2, arenas.stand("#8A5A34"), arenas.pitch(arenas.DIRT), arenas.goals())


def shalizar():
    yield s.sky("#6DBDEB", "#E4F6EE") + s.cloud(470, 70, 1.1) + s.cloud(120, 62, 0.8)
    yield s.hills("#7DBBA2", 84, 118, 76, 124, 90) + s.hills("#3F9467", 60, 34, 72, 40, 76, 48)
    yield s.ground("#A5D957", "#3E8E35") + s.furrows("#DDF6FF")
    yield "".join(s.tree(x, 214, 1.15, "#23733F") for x in (24, 78, 566, 620))
    building = arenas.stand("#2E7FD6", "#D8503A") + arenas.pitch() + arenas.goals()
    yield svg.place(320, 234, 1.9, arenas.floodlights(104, -12, 62), building)


def nakhlestan():
    yield s.sky("#5B2A78", "#E8605A", "#FFC36B") + s.sun(320, 140, 38, "#FFE9A8")
    yield s.hills("#B4584A", 22, 40, 10, 34, 18) + s.ground("#D98A4E", "#6E3330")
    yield "".join(s.palm(x, 200, 0.6, "#5A2A3C") for x in (128, 176, 470, 520))
    building = arenas.bowl("#FBE3B8", "#F2B21E", "#D9A066", 26, arenas.arches("#6B3524"))
    yield svg.place(320, 214, 0.98, arenas.floodlights(150, -30, 62), building)
    yield s.palm(44, 300, 2, "#2E1A2E") + s.palm(590, 290, 1.7, "#2E1A2E")


def morvarid():
    yield s.sky("#1F8FE0", "#BDEBFA") + s.cloud(90, 92, 1) + s.cloud(560, 110, 0.8)
    yield s.ground("#25C4D4", "#0A5C9E") + s.ripples(svg.WHITE)
    yield svg.ellipse(320, 252, 262, 80, "#7BE6DE", 0.6) + svg.ellipse(320, 250, 240, 72, "#F5E2B0")
    building = arenas.bowl("#FFFFFF", "#19A8D8", "#E3F0FA", 32, arenas.lamps("#2C86C7", "#2C86C7"))
    yield svg.place(320, 208, 1, arenas.sails(), building)
    yield s.sailboat(48, 226, 0.9) + s.sailboat(600, 210, 0.6)


def alborz():
    yield s.sky("#2C62B8", "#CFE4FA") + s.cloud(560, 66, 0.8)
    yield s.peak(70, 104, "#7C94BF", "#F4F8FF") + s.peak(570, 112, "#7C94BF", "#F4F8FF")
    yield s.peak(330, 164, "#5873A8", svg.WHITE) + s.ground("#5FAE62", "#1E5C3A")
    building = arenas.bowl("#EEF2F8", "#E0343F", "#8F9DB5", 36, arenas.pillars("#F4F8FF"))
    yield svg.place(320, 216, 1.06, arenas.floodlights(186, -14, 92), building)
    yield "".join(s.cypress(x, y, 1.1, "#174A31") for x, y in ((26, 250), (66, 276), (612, 256)))


def firouzeh():
    yield s.sky("#10265E", "#2F6FA8", "#F7C59A") + s.stars(40) + s.sun(320, 70, 15, "#FFF7DC")
    yield s.houses("#3C4F86", "#FFD98A", 34, 5)
    yield s.dome(104, 1.12, "#2AD1CF", "#D9A871") + s.dome(536, 1.12, "#2AD1CF", "#D9A871")
    yield s.ground("#35608F", "#12234A")
    building = arenas.bowl("#45E0DA", "#1B56C4", "#E3B57C", 44, arenas.arches("#0E7F96"))
    yield svg.place(320, 204, 1.12, building)


def apadana():
    yield s.sky("#3A1A4E", "#B8453C", "#F7B04C") + s.sun(320, 128, 26, "#FFE2A0")
    yield s.peak(120, 84, "#7A3440") + s.peak(520, 96, "#7A3440") + s.ground("#9A5238", "#3C1C24")
    spots = ((196, 0.8), (256, 0.72), (384, 0.72), (444, 0.8), (130, 0.9), (510, 0.9))
    yield "".join(s.column(x, 176, scale, "#F0C888") for x, scale in spots)
    building = arenas.bowl("#FFD35E", "#A31F34", "#7C3F24", 48, arenas.pillars("#FBDFA8"))
    yield svg.place(320, 202, 1.16, building)
    yield s.column(40, 296, 1.6, "#E0AC68") + s.column(600, 296, 1.6, "#E0AC68")


def simorgh():
    yield s.sky("#0B1038", "#3B1F78", "#B03F8E") + s.stars(60)
    yield s.firework(250, 84, 1, "#FFC83D") + s.firework(384, 66, 0.8, "#5EF0E0")
    yield s.houses("#211A52", "#FFD98A", 70, 8) + s.ground("#2B1D5E", "#0C0C2A")
    building = arenas.bowl("#FFB23E", "#7A35E0", "#8E1F52", 50, arenas.lattice("#FFD36B"))
    yield svg.place(320, 200, 1.12, arenas.wings("#FF7A3D", "#FFC83D", "#1FC7B8"), building)


def kahkeshan():
    yield s.sky("#030720", "#0C1F5E", "#2148A8") + s.halo(150, 70, 190, "#8A4DFF") + s.stars(150)
    yield "".join(s.beam(x, (x - 320) * 0.6, "#8FE6FF") for x in (140, 250, 390, 500))
    yield s.houses("#0B1846", "#7FDBFF", 112, 2) + s.ground("#10246A", "#040A24")
    yield s.halo(320, 230, 330, "#35C8FF")
    neon = arenas.lamps("#35E0FF", "#8A6BFF", "#FF5ED0")
    building = arenas.bowl("#D5ECFF", "#2447E0", "#101C56", 50, neon)
    yield svg.place(320, 200, 1.2, svg.place(0, 0, 0.94, arenas.arch("#C9F4FF")), building)


BANNERS = (khaki, shalizar, nakhlestan, morvarid, alborz, firouzeh, apadana, simorgh, kahkeshan)


def build():
    for banner in BANNERS:
        yield f"pictures/stadiums/{banner.__name__}.svg", svg.document(s.WIDTH, s.HEIGHT, *banner())
