"""Everything under content/ that the players are made from."""

from dataclasses import dataclass

from .files import CONTENT, ContentError, read_json

WORLD_CUP = "FIFA_WorldCup"


@dataclass(frozen=True)
class Team:
    """A club or a national team."""

    id: str
    league: str
    strength: int
    nation: str
    is_playable: bool
    is_legends: bool

    @property
    def window(self):
        """The values of `max_overall` that the game accepts when it picks this team's eleven."""
        highest = 65 if self.strength < 60 else self.strength + 10
        return range(self.strength - 3, highest + 1)


def read_entry(section, entry):
    return read_json(CONTENT / "config" / section / f"{entry}.json")


class Sources:
    """The designer's files, read once."""

    def __init__(self):
        self.rules = read_json(CONTENT / "players.json")
        self.nations = read_json(CONTENT / "nations.json")
        self.names = {
            nation: read_json(CONTENT / "names" / f"{details['names']}.json")
            for nation, details in self.nations.items()
        }
        self.game_values = read_entry("gameValues", "GameValues")
        self.boosters = read_entry("booster", "Legendary") + read_entry("booster", "Regular")
        self.skills = read_entry("skill", "skill")
        self.leagues = {
            path.stem: read_json(path) for path in sorted((CONTENT / "config/team").glob("*.json"))
        }
        teams = [team for league in self.leagues for team in self._teams_of(league)]
        self.clubs = [team for team in teams if team.league != WORLD_CUP]
        self.national_teams = [team for team in teams if team.league == WORLD_CUP]

    def _teams_of(self, name):
        league = self.leagues[name]
        for row in league["team"]:
            home = row["name_en"] if name == WORLD_CUP else league.get("nation")
            nation = row.get("nation", home)
            if nation not in self.nations:
                raise ContentError(f"team/{name}: nations.json lacks {row['name_en']}'s nation")
            yield Team(
                id=row["name_en"],
                league=name,
                strength=row["formationOverall"],
                nation=nation,
                is_playable="UI" in league,
                is_legends="nation" in row,
            )
