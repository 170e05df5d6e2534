"""Head-and-shoulders portraits of players and staff, 100 x 100 on a transparent ground."""

from art import faces, looks, outfits, svg

NEUTRAL_COLORS = ["#2B5FA8", "#F3F7FC"]
DEFAULT = {"key": "default", "id": "default", "person": "", "nationality": "iran", "team": ""}

# Each kind of staff, as its configuration entry is named: its picture folder and its outfit.
STAFF_KINDS = {
    "Headcoach": ("CoachIcon", outfits.suit),
    "TrainingCoach": ("TrainingCoachIcon", outfits.tracksuit),
    "Doctor": ("DoctorIcon", outfits.white_coat),
}


def draw(look: looks.Look, outfit: str) -> str:
    return svg.document(100, 100, svg.place(50, 0, 1, faces.neck(look), outfit, faces.head(look)))


def players(people: list[dict], team_colors: dict[str, list[str]]):
    """An exclusive card shows the same face as its footballer's other cards, in a gilded kit."""
    for person in (DEFAULT, *people):
        team = person["team"]
        exclusive = person is not DEFAULT and person["key"] != person["person"]
        kit = outfits.kit(
            team,
            team_colors.get(team, NEUTRAL_COLORS),
            keeper=person.get("role") == "Goalkeeper",
            gilded=exclusive or person.get("cardType") == "Icons",
        )
        look = looks.choose(person["person"], person["nationality"])
        yield f"pictures/portraits/{person['key']}.svg", draw(look, kit)


def kits(team_colors: dict[str, list[str]]):
    """Each club's kit alone, which a footballer wears over his portrait while he plays for the user's club. Its neck
    is round, so that it also covers the opening of a V-neck beneath."""
    for club, colors in team_colors.items():
        for keeper in (False, True):
            for gilded in (False, True):
                name = club + ("-keeper" if keeper else "") + ("-gilded" if gilded else "")
                outfit = outfits.kit(club, colors, keeper=keeper, gilded=gilded, round_neck=True)
                yield f"pictures/kits/{name}.svg", svg.document(100, 100, svg.place(50, 0, 1, outfit))


def staff(offers_by_kind: dict[str, list[dict]], team_colors: dict[str, list[str]]):
    for kind, (folder, outfit) in STAFF_KINDS.items():
        for offer in (DEFAULT, *offers_by_kind.get(kind, ())):
            color = team_colors.get(offer["team"], NEUTRAL_COLORS)[0]
            look = looks.choose(f"{kind}/{offer['id']}", offer["nationality"], older=True)
            yield f"pictures/Pics/{folder}/{offer['id']}.svg", draw(look, outfit(color))
