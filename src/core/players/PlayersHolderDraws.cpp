/*
 * Draws random cards for squads, computer teams and fuses. Each draw first narrows the loaded
 * records to candidates, by a range of max_overall and other conditions, then picks among them at
 * random, with wider or substitute candidates when the first choice is empty. The fuse draw and
 * the check of its result share the same helpers for rates, targets and candidates, so a change to
 * one of these reaches both.
 */
#include "core/players/PlayersHolder.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/reflect/EnumParser.h"

namespace {

using Records = std::vector<PlayerRecord>;

/// A range of `max_overall`, both ends included.
struct Window {
    // A limit left unset excludes nobody, so StandInWindow accepts everything up to 68.
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();

    bool Holds(const Player& player) const { return player.max_overall >= min && player.max_overall <= max; }
};

constexpr int WindowBelow = 3;
constexpr int QueryWindowAbove = 2;
constexpr Window StandInWindow{.max = 68};

// A team below `WeakTeam` would find nobody near its own strength, so it may field cards up to `WeakTeamCeiling`.
constexpr int TeamWindowAbove = 10;
constexpr int WeakTeam = 60;
constexpr int WeakTeamCeiling = 65;

/// What a fuse may yield, in the order of PlayerType.
constexpr Window FuseWindows[] = {{60, 68}, {70, 78}, {80, 92}, {90, 102}, {100, 106}, {103, 108}};
// An input with one of these overalls gets a step of 0 instead of 1, unless the result is an
// upgrade from Special or below.
constexpr std::array OverallsWithoutFuseStep{106, 114};
constexpr int FuseShortlist = 10;

void EnsureLoaded()
{
    if (PlayersHolder::All().empty())
        PlayersHolder::Initialize();
}

bool Matches(const Player& player, const PlayerQuery& query)
{
    if (query.pos) {
        const QString pos = EnumName(*query.pos);
        // The front is read only after the position was found, so the list can't be empty there.
        if (!Contains(player.positions, pos) || (query.forcePos && player.positions.front() != pos))
            return false;
    }
    return (!query.role || player.role == EnumName(*query.role)) &&
           (!query.playerType || player.cardType == EnumName(*query.playerType)) &&
           !Contains(query.excludedPlayerIds, player.id);
}

/// The first matching card of each footballer.
Records Candidates(const PlayerQuery& query, Window window)
{
    Records candidates;
    std::set<QString> names;
    for (const PlayerRecord& record : PlayersHolder::All()) {
        // The name is claimed last: a card that fails the other tests must not block a later card
        // of the same footballer.
        if (window.Holds(*record) && Matches(*record, query) && names.insert(record->name_en.toLower()).second)
            candidates.push_back(record);
    }
    return candidates;
}

// The length limits the whole of `drawn`, including what earlier calls put there. The pool is a
// copy, and each pick leaves it, so no record comes twice.
void DrawUpTo(int length, Records pool, Records& drawn)
{
    while (Count(drawn) < length && !pool.empty()) {
        const auto picked = pool.begin() + Random::Range(0, Count(pool));
        drawn.push_back(*picked);
        pool.erase(picked);
    }
}

// Null for an empty list. The upper bound of Utilities::Random is included, hence the - 1.
PlayerRecord Pick(const Records& records)
{
    return records.empty() ? nullptr : records[Utilities::Random(0, Count(records) - 1)];
}

DropRate FuseRates(PlayerType inputType, int chance)
{
    DropRate rates;
    OfRarity(rates, inputType) = 100;
    // Legendary and Icons keep the full 100 and never move up. Below them, a chance of 30 leaves
    // 70 for the input's rarity and gives 30 to the next.
    if (inputType < PlayerType::Legendary) {
        OfRarity(rates, inputType) -= chance;
        OfRarity(rates, PlayerType(static_cast<int>(inputType) + 1)) = chance;
    }
    return rates;
}

/// The overalls that a fuse may aim at, all equally likely.
std::vector<int> FusedOveralls(PlayerType inputType, PlayerType resultType, int overall)
{
    std::vector steps{Contains(OverallsWithoutFuseStep, overall) ? 0 : 1};
    // An upgrade from Special or below rises by 1 or 2; an upgrade from Epic keeps the single
    // step.
    if (resultType > inputType && inputType <= PlayerType::Special)
        steps = {1, 2};
    const Window window = FuseWindows[std::size_t(resultType)];
    // The result's window also lifts or caps the target. With a window of 70 to 78, an upgrade
    // from 77 gives 78 and 79, and the latter becomes 78.
    return Map(steps, [&](int step) { return std::clamp(overall + step, window.min, window.max); });
}

Records FuseCandidates(PlayerType resultType, int target, const std::vector<QString>& fusedPlayers)
{
    const QString cardType = EnumName(resultType);
    const Records ofRarity =
        Filter(PlayersHolder::All(), [&](const PlayerRecord& record) { return record->cardType == cardType; });
    const Records unused =
        Filter(ofRarity, [&](const PlayerRecord& record) { return !Contains(fusedPlayers, record->id); });
    const Records exact = Filter(
        unused, [&](const PlayerRecord& record) { return record->boosters.empty() && record->max_overall == target; });
    // Exact matches without boosters come first. Failing those, the first ten unused cards of the
    // rarity serve, whatever their overall or boosters, and the fused cards return only when no
    // others exist. The result is empty only when the rarity has no cards.
    if (!exact.empty())
        return exact;
    Records shortlist = unused.empty() ? ofRarity : unused;
    shortlist.resize(std::min(Count(shortlist), FuseShortlist));
    return shortlist;
}

} // namespace

Records PlayersHolder::GetRandomPlayers(int length, const PlayerQuery& query)
{
    const Window window =
        query.overall ? Window{*query.overall - WindowBelow, *query.overall + QueryWindowAbove} : Window{};
    Records candidates = Candidates(query, window);
    // The other conditions of the query still hold here; only the overall is relaxed.
    if (candidates.empty())
        candidates = Candidates(query, StandInWindow);

    const auto isOwn = [&](const PlayerRecord& record) {
        return !query.team.isEmpty() && (query.isFifaWorldCup ? record->nationality : record->team) == query.team;
    };
    Records drawn;
    DrawUpTo(length, Filter(candidates, isOwn), drawn);
    // The second call only fills up: with a length of 5 and two own players drawn, it adds at most
    // three others.
    DrawUpTo(length, Filter(candidates, std::not_fn(isOwn)), drawn);
    return drawn;
}

PlayerRecord PlayersHolder::GetRandomPlayer(PlayerPositions pos, int overall, const QString& team, bool isFifaWorldCup,
                                            const QSet<QString>& excludedPlayerNames)
{
    EnsureLoaded();
    // A team of 55 looks from 52 to 65, a team of 60 from 57 to 70.
    const Window window{overall - WindowBelow, overall < WeakTeam ? WeakTeamCeiling : overall + TeamWindowAbove};
    const Records candidates = Filter(AtPosition(pos), [&](const PlayerRecord& record) {
        return window.Holds(*record) && !excludedPlayerNames.contains(record->name_en);
    });
    if (candidates.empty())
        return FindById(FallbackId);

    const QString newEdition = team + "_2026";
    const Records own = Filter(candidates, [&](const PlayerRecord& record) {
        // A club also matches under its name with the suffix, while a nation has to match exactly.
        return isFifaWorldCup ? record->nationality == team : record->team == team || record->team == newEdition;
    });
    return Pick(own.empty() ? candidates : own);
}

PlayerRecord PlayersHolder::GetPlayerForFuse(PlayerType inputType, int overall, int chance,
                                             const std::vector<QString>& fusedPlayers)
{
    EnsureLoaded();
    const PlayerType resultType = RandomType(FuseRates(inputType, chance));
    const std::vector<int> targets = FusedOveralls(inputType, resultType, overall);
    // The rarity is rolled first, since the possible targets depend on it, and the card comes
    // last.
    return Pick(FuseCandidates(resultType, targets[Utilities::Random(0, Count(targets) - 1)], fusedPlayers));
}

bool PlayersHolder::CanFuseYield(const Player& result, PlayerType inputType, int overall, int chance,
                                 const std::vector<QString>& fusedPlayers)
{
    const DropRate rates = FuseRates(inputType, chance);
    // Repeats the draw's steps for every target instead of a random one. The answer depends on the
    // same inputs as the draw, including the fused ids and the load order behind the shortlist.
    return OfRarity(rates, result.Rarity()) > 0 &&
           std::ranges::any_of(FusedOveralls(inputType, result.Rarity(), overall), [&](int target) {
               return Contains(Map(FuseCandidates(result.Rarity(), target, fusedPlayers), &Player::id), result.id);
           });
}

PlayerType PlayersHolder::RandomType(const DropRate& dropRate)
{
    // Negative weights count as 0, so a fuse chance above 100 can't disturb the total.
    const auto weight = [&](PlayerType type) { return std::max(OfRarity(dropRate, type), 0); };
    const int total = Sum(EnumValues<PlayerType>(), weight);
    int roll = total > 0 ? Utilities::Random(0, total - 1) : 0;
    for (const PlayerType type : EnumValues<PlayerType>()) {
        // Each weight takes its share off the roll, and the type that brings it below 0 wins. With
        // weights 70 and 30, a roll of 75 drops to 5, then to -25, and gives the second. With no
        // weights the roll stays 0 and the loop ends without a winner.
        roll -= weight(type);
        if (roll < 0)
            return type;
    }
    return PlayerType::Standard;
}
