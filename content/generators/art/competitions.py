"""The logo and the trophy of every league, cup and tournament."""

from art import emblems, shields, svg, trophies

# Each competition's two colours, emblem, trophy shape and metal.
LEAGUES = {
    "default": ("#2B5FA8", "#B9CCE4", emblems.ball, "cup", "gold"),
    "Iran_PermierLeague": ("#12965A", "#E23B4A", emblems.waves, "chalice", "gold"),
    "English_PermierLeague": ("#C5283D", "#F3F7FC", emblems.rose, "urn", "gold"),
    "Spain_Laliga": ("#E5571B", "#FFC83D", emblems.bull, "amphora", "silver"),
    "Italy_SerieA": ("#1670D6", "#35C27A", emblems.wolf, "spire", "gold"),
    "Germany_Boundesliga": ("#30343F", "#FFC83D", emblems.eagle, "star", "silver"),
    "France_Lige1": ("#1D3D9E", "#F0475A", emblems.sun, "orb", "silver"),
    "Iran_Azadegan": ("#0E8F9C", "#F3F7FC", emblems.cypress, "cup", "bronze"),
    "Saudi_ProLeague": ("#0B6B3C", "#FFC83D", emblems.horse, "orb", "gold"),
    "StarsLeague": ("#6A33D6", "#FFC83D", emblems.lone_star, "star", "gold"),
    "Portugal_PrimeiraLiga": ("#A81C35", "#2FB363", emblems.ship, "plate", "silver"),
}
CUPS = {
    "default": ("#2B5FA8", "#B9CCE4", emblems.ball, "cup", "silver"),
    "Iran_HazfiCup": ("#C92A3C", "#2FB363", emblems.mountain, "amphora", "gold"),
    "England_FACup": ("#22357A", "#F0475A", emblems.lion, "chalice", "silver"),
    "Spain_CopaDelRey": ("#B81D2D", "#FFC83D", emblems.crown, "urn", "silver"),
    "Italy_CoppaItalia": ("#128A4E", "#F0475A", emblems.tower, "cup", "gold"),
    "Germany_DFBPokal": ("#1F6B45", "#FFC83D", emblems.eagle, "plate", "gold"),
    "France_CoupeDeFrance": ("#1F5FD0", "#F3F7FC", emblems.flame, "spire", "silver"),
    "Saudi_KingsCup": ("#0B6B3C", "#F3F7FC", emblems.crown, "urn", "gold"),
    "StarsCup": ("#A326B8", "#FFC83D", emblems.lone_star, "star", "silver"),
    "Portugal_TacaDePortugal": ("#14773F", "#F0475A", emblems.anchor, "amphora", "bronze"),
}
TOURNAMENTS = {
    "default": ("#2B5FA8", "#B9CCE4", emblems.ball, "orb", "silver"),
    "FIFA_WorldCup": ("#9A1B45", "#FFC83D", emblems.globe, "orb", "gold"),
    "FIFA_ClubWorldCup": ("#232B3D", "#FFC83D", emblems.globe, "star", "gold"),
    "UEFA_ChampionsLeague": ("#1736B5", "#7FE2FF", emblems.crown, "amphora", "gold"),
    "UEFA_EuropaLeague": ("#D85A12", "#FFE0B0", emblems.compass, "chalice", "silver"),
    "UEFA_EuropaConferenceLeague": ("#149447", "#D6FF6B", emblems.bolt, "cup", "silver"),
    "AFC_ChampionsLeague": ("#5428B8", "#FFC83D", emblems.sun, "spire", "gold"),
    "AFC_ChampionsLeague2": ("#0F7FC0", "#F3F7FC", emblems.flame, "spire", "silver"),
    "AFC_ChallengeLeague": ("#0C8577", "#FFD0A6", emblems.mountain, "plate", "bronze"),
}

# Leagues that only send clubs to tournaments have a logo and no trophy.
FEEDER_LEAGUES = {
    "Netherland_Eredivisie": ("#E56A12", "#F3F7FC", emblems.lion),
    "Belgian_ProLeague": ("#30343F", "#F0475A", emblems.tower),
    "Turkish_SuperLig": ("#D21F35", "#F3F7FC", emblems.anchor),
    "English_Championship": ("#22357A", "#FFC83D", emblems.crown),
    "Greece_SuperLeague": ("#1670D6", "#F3F7FC", emblems.flame),
    "Scottish_Premiership": ("#2D2F8F", "#B583FF", emblems.horse),
    "Russian_PremierLeague": ("#1D4FB0", "#F0475A", emblems.compass),
    "Swiss_SuperLeague": ("#D21F35", "#F3F7FC", emblems.mountain),
    "Uzbekistan_SuperLeague": ("#0F8FC0", "#35C27A", emblems.sun),
    "UAE_ProLeague": ("#14773F", "#F0475A", emblems.eagle),
    "Chinese_SuperLeague": ("#C5281D", "#FFC83D", emblems.lone_star),
    "Japan_j1": ("#C42360", "#F3F7FC", emblems.rose),
    "Iraq_StarsLeague": ("#1F6B45", "#F3F7FC", emblems.lion),
    "Qatar_StarsLeague": ("#86173B", "#F3F7FC", emblems.ship),
    "Korea_League1": ("#183A85", "#F0475A", emblems.bolt),
}


def _badge(outline: str, color: str, accent: str) -> str:
    rim = shields.OUTLINES[outline]
    return "".join(
        (
            svg.gradient(
                "ground", svg.blend(color, svg.WHITE, 0.12), svg.blend(color, svg.BLACK, 0.45)
            ),
            svg.path(svg.outline(rim), svg.WHITE),
            svg.path(svg.outline(shields.inset(rim, 2.5)), accent),
            svg.path(svg.outline(shields.inset(rim, 6)), "url(#ground)"),
            svg.path(
                svg.outline(shields.clip(shields.inset(rim, 6), shields.GLOSS)), svg.WHITE, 0.1
            ),
        )
    )


def league_logo(color: str, accent: str, emblem) -> str:
    stars = svg.star(50, 94, 7, accent) + svg.mirrored(svg.star(35, 88, 5, accent), axis=50)
    charge = svg.place(50, 54, 1.3, emblem(svg.WHITE, color))
    return svg.document(
        120, 120, svg.place(10, -2, 1, _badge("hexagon", color, accent), charge, stars)
    )


def cup_logo(color: str, accent: str, emblem) -> str:
    bowl = svg.path("M28 26H72V50Q72 72 54 76V86L64 91V96H36V91L46 86V76Q28 72 28 50Z", svg.WHITE)
    handles = svg.mirrored(svg.line("M28 33H19Q18 56 32 60", svg.WHITE, 3.5), axis=50)
    charge = svg.place(50, 49, 0.9, emblem(color, svg.WHITE))
    return svg.document(
        120, 120, svg.place(10, 0, 1, _badge("peaked", color, accent), handles, bowl, charge)
    )


def tournament_logo(color: str, accent: str, emblem) -> str:
    stars = svg.around(12, svg.star(0, -35, 4.5, accent))
    charge = svg.place(50, 62, 1, stars, svg.place(0, 0, 1.3, emblem(svg.WHITE, color)))
    return svg.document(120, 120, svg.place(1, -13.2, 1.18, _badge("round", color, accent), charge))


def build():
    kinds = (
        ("", LEAGUES, league_logo),
        ("Knockout/", CUPS, cup_logo),
        ("Tournament/", TOURNAMENTS, tournament_logo),
    )
    for folder, table, logo in kinds:
        for name, (color, accent, emblem, shape, metal) in table.items():
            yield f"pictures/Data/0_LeagueLogo/{folder}{name}.svg", logo(color, accent, emblem)
            trophy = trophies.draw(shape, metal, color, emblem)
            yield f"pictures/Data/0_Trophy/{folder}{name}.svg", trophy
    for name, look in FEEDER_LEAGUES.items():
        yield f"pictures/Data/0_LeagueLogo/{name}.svg", league_logo(*look)
