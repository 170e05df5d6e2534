/*
 * Decides which leagues a career may enter and which competitions a new season is made of. Entry
 * weighs the squad's power and the titles won against the league's stored requirements.
 * Competitions and Unspent split the unlocked tournaments by the same test, IsPlayedFromLeagues,
 * so an unlock is either played in the season or left over, never both.
 */
#include "season/competitions/SeasonPlan.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/reference/TeamDataHolder.h"

namespace {

/// The World Cup is played by nations, and a tournament without leagues by nobody.
bool IsPlayedFromLeagues(TournamentType tournament)
{
    return !CompetitionEntryRules::GetLeaguesForTournament(tournament).empty();
}

bool HasWon(const UserCareerStats& career, const QString& league)
{
    const auto* line = FindBy(career.Entries, &CompetitionStatEntry::CompetitionId, league);
    // A league without an entry in the career counts as not won.
    return line && line->Titles >= 1;
}

} // namespace

bool SeasonPlan::IsStrongEnough(LeagueType league, int power)
{
    return power >= TeamDataHolder::LoadLeagueData(league).powerRequeired;
}

bool SeasonPlan::HasTitles(LeagueType league, const UserCareerStats& career)
{
    // A league that asks for no trophies is open to every career, as all_of is true for an empty
    // list.
    return std::ranges::all_of(TeamDataHolder::LoadLeagueData(league).trophyRequired,
                               [&](const QString& required) { return HasWon(career, required); });
}

bool SeasonPlan::CanJoin(LeagueType league, int power, const UserCareerStats& career)
{
    return IsStrongEnough(league, power) && HasTitles(league, career);
}

std::vector<SeasonPlan::Planned>
SeasonPlan::Competitions(LeagueType league, const std::vector<TournamentType>& unlocked, bool withWorldCup)
{
    std::vector<Planned> season{
        {CompetitionType::League, EnumName(league)},
        {CompetitionType::Knockout, EnumName(CompetitionEntryRules::GetCupForLeague(league))},
    };
    // The league and the cup keep a `dayIndex` of 0. With unlocks the tournaments get 1 and the
    // World Cup 2; without any, the World Cup gets 1.
    const int dayIndex = unlocked.empty() ? 0 : 1;
    for (const TournamentType tournament : unlocked) {
        if (IsPlayedFromLeagues(tournament))
            season.push_back({CompetitionType::Tournament, EnumName(tournament), dayIndex});
    }
    if (withWorldCup)
        season.push_back({CompetitionType::Tournament, EnumName(TournamentType::FIFA_WorldCup), dayIndex + 1});
    return season;
}

std::vector<TournamentType> SeasonPlan::Unspent(const std::vector<TournamentType>& unlocked)
{
    return Filter(unlocked, std::not_fn(IsPlayedFromLeagues));
}
