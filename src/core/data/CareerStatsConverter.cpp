/*
 * Builds career lines from account-wide totals. Convert first bounds the totals, then makes a line
 * for each competition with titles, and shares each total among the lines in proportion to those
 * titles. Rounding can leave a sum slightly off, so AdjustRounding corrects each counter before
 * the next one is shared. Awards are not shared out but looked up for each line.
 */
#include "core/data/CareerStatsConverter.h"

#include "core/model/Player.h"
#include "engine/base/Maths.h"
#include "engine/reflect/EnumParser.h"

namespace {

using Entry = CompetitionStatEntry;

const QString LeagueKey = EnumName(LeagueMode::offlineLeague);
const QString KnockoutKey = EnumName(LeagueMode::offlineKnockout);

// Pairs each counter of a line with the account total it is shared from. Convert shares out
// exactly the pairs listed here.
constexpr std::pair<int Entry::*, int GameplayStruct::*> SharedTotals[] = {
    {&Entry::Matches, &GameplayStruct::totalMatch}, {&Entry::Wins, &GameplayStruct::matchWon},
    {&Entry::Draws, &GameplayStruct::matchDraw},    {&Entry::Losses, &GameplayStruct::matchLost},
    {&Entry::GoalsFor, &GameplayStruct::Goal},      {&Entry::GoalsAgainst, &GameplayStruct::GoalRecived},
    {&Entry::Assists, &GameplayStruct::Assist},     {&Entry::YellowCards, &GameplayStruct::YC},
    {&Entry::RedCards, &GameplayStruct::RC},        {&Entry::Injuries, &GameplayStruct::Injury},
};

/// A fixture stores each side's goals in one byte.
constexpr std::int64_t MostGoalsInAMatch = std::numeric_limits<std::uint8_t>::max();

// Limits a value to the range from 0 to `most`, and never above the largest int. `most` must not
// be negative, or the clamp has no valid range.
int Bounded(std::int64_t value, std::int64_t most)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::min<std::int64_t>(most, INT_MAX)));
}

/// The totals as far as they can be true of one another: results within the matches, goals within what the matches
/// hold, and nothing below zero.
GameplayStruct BoundedTotals(GameplayStruct totals)
{
    // The count is kept in 64 bits, because the products with it below can exceed an int.
    const std::int64_t matches = totals.totalMatch = Bounded(totals.totalMatch, INT_MAX);
    totals.matchWon = Bounded(totals.matchWon, matches);
    // Each result may take only the matches that those before it left. With 10 matches, 7 wins, 5
    // draws and 4 losses become 7, 3 and 0.
    totals.matchDraw = Bounded(totals.matchDraw, matches - totals.matchWon);
    totals.matchLost = Bounded(totals.matchLost, matches - totals.matchWon - totals.matchDraw);
    totals.Goal = Bounded(totals.Goal, matches * MostGoalsInAMatch);
    totals.GoalRecived = Bounded(totals.GoalRecived, matches * MostGoalsInAMatch);
    // This relies on the goals having been bounded already, so assists never exceed the corrected
    // figure.
    totals.Assist = Bounded(totals.Assist, totals.Goal);
    for (int GameplayStruct::* count : {&GameplayStruct::YC, &GameplayStruct::RC, &GameplayStruct::Injury})
        totals.*count = Bounded(totals.*count, matches * Player::StarterCount);
    return totals;
}

/// Two leagues may share a cup, whose titles then add up.
void AddTitles(std::vector<Entry>& entries, const QString& id, CompetitionType type, int titles)
{
    // No line is ever made with zero titles. Convert depends on this, as it divides by the sum of
    // the titles.
    if (titles <= 0)
        return;
    if (Entry* entry = FindBy(entries, &Entry::CompetitionId, id))
        entry->Titles = Bounded(std::int64_t{entry->Titles} + titles, INT_MAX);
    else
        entries.push_back({.CompetitionId = id, .Type = type, .Titles = titles});
}

} // namespace

UserCareerStats CareerStatsConverter::Convert(const GameplayStruct& older)
{
    const GameplayStruct gameplay = BoundedTotals(older);
    std::vector<Entry> entries;
    for (const LeagueType league : EnumValues<LeagueType>()) {
        const QString name = EnumName(league);
        AddTitles(entries, name, CompetitionType::League, GetTrophyCount(gameplay.totalTrophy, LeagueKey, name));
        // Cup titles are stored under the name of the league, not of the cup, so the line's id and
        // the name looked up differ.
        AddTitles(entries, EnumName(GetCupForLeague(league)), CompetitionType::Knockout,
                  GetTrophyCount(gameplay.totalTrophy, KnockoutKey, name));
    }

    // Each line holds up to the largest int of titles, so their sum takes 64 bits.
    const auto allTitles =
        static_cast<double>(Sum(entries, [](const Entry& entry) { return std::int64_t{entry.Titles}; }));
    for (const auto& [field, total] : SharedTotals) {
        // Three lines with one title each and a total of 10 get 3 each, and AdjustRounding then
        // adds the missing 1. Without lines, the loop does not run and nothing is divided by zero.
        for (Entry& entry : entries)
            entry.*field = RoundToInt(entry.Titles / allTitles * gameplay.*total);
        AdjustRounding(field, entries, gameplay.*total);
    }

    for (Entry& entry : entries) {
        entry.TopScorerAwards = CountAwards(gameplay.bestScorer, entry);
        entry.TopAssistAwards = CountAwards(gameplay.bestAssist, entry);
    }
    return {.Entries = entries};
}

int CareerStatsConverter::CountAwards(const Trophies& awards, const CompetitionStatEntry& entry)
{
    if (entry.Type != CompetitionType::Knockout)
        return GetTrophyCount(awards, LeagueKey, entry.CompetitionId);
    // Cup awards were counted under the league that plays the cup, and two leagues may share one.
    int count = 0;
    for (const LeagueType league : EnumValues<LeagueType>()) {
        if (EnumName(GetCupForLeague(league)) == entry.CompetitionId)
            count += GetTrophyCount(awards, KnockoutKey, EnumName(league));
    }
    return count;
}

int CareerStatsConverter::GetTrophyCount(const Trophies& dict, const QString& key, const QString& fieldName)
{
    const GameplayStruct_Trophies trophies = dict.GetValue(key);
    int count = 0;
    // The counter is found by comparing the league's enum name with the field names. The two must
    // stay spelled alike, since a name that matches no field silently counts as 0.
    ForEachField<GameplayStruct_Trophies>([&](auto field) {
        if (fieldName == field.name)
            count = trophies.*field.pointer;
    });
    return count;
}

CupType CareerStatsConverter::GetCupForLeague(LeagueType leagueType)
{
    using enum CupType;
    // In the order of LeagueType.
    constexpr std::array cups{Iran_HazfiCup,    England_FACup,          Spain_CopaDelRey, Italy_CoppaItalia,
                              Germany_DFBPokal, France_CoupeDeFrance,   Iran_HazfiCup,    Saudi_KingsCup,
                              StarsCup,         Portugal_TacaDePortugal};
    // A league beyond the end of the list has no cup and gives None. Leagues 0 and 6 both give
    // Iran_HazfiCup, which is why titles and awards are added up per cup.
    const int index = static_cast<int>(leagueType);
    return HasIndex(cups, index) ? cups[index] : None;
}

void CareerStatsConverter::AdjustRounding(int Entry::* field, std::vector<Entry>& entries, int trueTotal)
{
    // Pointers are sorted in place of the entries, so the lines keep their order in the career.
    std::vector<Entry*> lines;
    for (Entry& entry : entries)
        lines.push_back(&entry);

    std::int64_t missing = trueTotal - Sum(entries, [&](const Entry& entry) { return std::int64_t{entry.*field}; });
    for (Entry* line : SortedBy(lines, [](const Entry* entry) { return -entry->Titles; })) {
        // A shortfall goes to the first line in full. An excess is taken from each line only down
        // to 0, and the rest passes to the next: with 2, 2, 2 and a total of 5, one line drops to
        // 1.
        const std::int64_t change = std::max<std::int64_t>(missing, -(line->*field));
        line->*field = Bounded(line->*field + change, INT_MAX);
        missing -= change;
    }
}
