"""What the game takes for granted of its players. Each check yields the problems it finds."""

from collections import Counter, defaultdict

from .cards import STATS
from .files import ContentError

FEWEST_CARDS = 6000
FEWEST_FUSE_RESULTS = 4
FEWEST_STARTER_CARDS = 20  # of each starting rarity, at each position
STARTING_RARITIES = ("Standard", "Premium")
TRANSFER_OFFERS = range(15, 31)
MOST_OVERALL_BONUS = 20  # of a card full of boosters and skills
MOST_PROBLEMS_SHOWN = 20


def repeated(values):
    return [value for value, count in Counter(values).items() if count > 1]


def check_ids(sources, cards):
    if len(cards) < FEWEST_CARDS:
        yield f"only {len(cards)} cards, fewer than {FEWEST_CARDS}: add clubs or enlarge the squad"
    for card_id in repeated(card["id"] for card in cards):
        yield f"two cards have the id {card_id}"
    for team_id in repeated(team.id for team in sources.clubs + sources.national_teams):
        yield f"team/: {team_id} is listed twice"


def check_stat_names(sources, _cards):
    for entry in sources.boosters + sources.skills:
        for stat in entry["stats"].keys() - set(STATS):
            yield f"booster or skill {entry['name']}: {stat} is not a stat"
    for position, profile in sources.rules["positions"].items():
        for stat in set(profile["best"] + profile["good"] + profile["poor"]) - set(STATS):
            yield f"players.json, {position}: {stat} is not a stat"


def check_elevens(sources, cards):
    """Every team finds players of its strength for any formation."""
    names = defaultdict(set)
    for card in cards:
        names[card["positions"][0], card["max_overall"]].add(card["name_en"])
    needed = Counter(sources.rules["squad"])
    windows = {team.strength: team.window for team in sources.clubs + sources.national_teams}
    for strength, window in windows.items():
        for position in sources.rules["positions"]:
            found = set().union(*(names[position, value] for value in window))
            if len(found) < needed[position]:
                yield f"teams of strength {strength} find only {len(found)} players at {position}"


def check_fusing(sources, cards):
    plain = Counter(
        (card["cardType"], card["max_overall"]) for card in cards if not card.get("boosters")
    )
    for name, rarity in sources.rules["rarities"].items():
        lowest, highest = rarity["maxOverall"]
        for value in range(lowest, highest + 1):
            if plain[name, value] < FEWEST_FUSE_RESULTS:
                yield f"fusing finds only {plain[name, value]} {name} cards of max_overall {value}"


def check_starting_squads(sources, cards):
    counts = Counter((card["cardType"], card["positions"][0]) for card in cards)
    for rarity in STARTING_RARITIES:
        for position in sources.rules["positions"]:
            if counts[rarity, position] < FEWEST_STARTER_CARDS:
                yield f"new clubs find only {counts[rarity, position]} {rarity} cards at {position}"


def best_sale_price(card, multipliers):
    overall = card["max_overall"] + MOST_OVERALL_BONUS
    return multipliers[card["cardType"]] * overall * 9 * (overall / 110 + 1) + multipliers["Base"]


def check_transfer_window(sources, cards):
    offers = [card for card in cards if card.get("transferWindows")]
    if len(offers) not in TRANSFER_OFFERS:
        yield f"TransferWindowsPlayerPrices gives {len(offers)} offers, outside {TRANSFER_OFFERS}"
    values = sources.game_values
    for card in offers:
        price = values["TransferWindowsPlayerPrices"][str(card["max_overall"])]
        if best_sale_price(card, values["sellPlayerMultiplier"]) >= price:
            yield f"{card['id']} can be bought for {price} coins and sold at a profit"


CHECKS = (
    check_ids,
    check_stat_names,
    check_elevens,
    check_fusing,
    check_starting_squads,
    check_transfer_window,
)


def check_players(sources, cards):
    problems = [problem for check in CHECKS for problem in check(sources, cards)]
    if problems:
        raise ContentError("\n  ".join(["the players database", *problems[:MOST_PROBLEMS_SHOWN]]))
