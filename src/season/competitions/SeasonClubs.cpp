/*
 * Picks the opponents for a new league, cup or tournament out of the stored league data. Each list
 * is stripped of the user's club by its `name_en`, and the cup and tournament lists are then cut
 * so that the user makes up the number. The cup starts from the league's own rivals, while the
 * tournament gathers candidates, filters them by overall and ranks them.
 */
#include "season/competitions/SeasonClubs.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/reference/TeamDataHolder.h"

namespace {

using SeasonClubs::Clubs;

constexpr std::array CupFillLeagues{LeagueType::Iran_Azadegan, LeagueType::Iran_PermierLeague,
                                    LeagueType::Saudi_ProLeague, LeagueType::StarsLeague,
                                    LeagueType::Portugal_PrimeiraLiga};

void AppendClubs(Clubs& clubs, LeagueType league)
{
    std::ranges::copy(TeamDataHolder::LoadLeagueData(league).team, std::back_inserter(clubs));
}

/// Whether the user's team was among them.
bool WithoutUser(Clubs& clubs, const QString& userTeam)
{
    return std::erase_if(clubs, [&](const TeamData& club) { return club.name_en == userTeam; }) > 0;
}

/// The first of them, so many that the user makes `size`.
Clubs BesideUser(Clubs clubs, int size)
{
    // The clamp only ever shortens the list, so no blank clubs are added when there are too few.
    // For a size of 16 and 40 clubs, 15 stay; for 10 clubs, all 10 do.
    clubs.resize(std::clamp(size - 1, 0, Count(clubs)));
    return clubs;
}

} // namespace

Clubs SeasonClubs::LeagueRivals(LeagueType league, const QString& userTeam)
{
    Clubs clubs = TeamDataHolder::LoadLeagueData(league).team;
    // Either way one club makes room, so a league of 16 leaves 15 rivals and keeps its size with
    // the user in it.
    if (!WithoutUser(clubs, userTeam) && !clubs.empty())
        clubs.pop_back();
    return clubs;
}

Clubs SeasonClubs::CupRivals(LeagueType league, int size, const QString& userTeam)
{
    Clubs rivals = LeagueRivals(league, userTeam);
    for (const LeagueType other : CupFillLeagues) {
        // The 1 is the user. Leagues are added whole and in the order of the array until the size
        // is reached, and BesideUser trims the surplus from the end.
        if (other != league && Count(rivals) + 1 < size) {
            AppendClubs(rivals, other);
            // The user's club may be listed in the league just added, so it is taken out before
            // the next count.
            WithoutUser(rivals, userTeam);
        }
    }
    return BesideUser(std::move(rivals), size);
}

Clubs SeasonClubs::TournamentRivals(TournamentType tournament, int maxTeams, const QString& userTeam)
{
    const bool isWorldCup = tournament == TournamentType::FIFA_WorldCup;
    Clubs candidates = isWorldCup ? TeamDataHolder::LoadLeagueData(EnumName(tournament)).team : Clubs{};
    for (const LeagueType league : CompetitionEntryRules::GetLeaguesForTournament(tournament))
        AppendClubs(candidates, league);

    const OverallRange admitted = CompetitionEntryRules::GetTournamentOverallRange(tournament);
    std::erase_if(candidates, [&](const TeamData& team) { return !admitted.Contains(team.formationOverall); });
    // This comes before the cut, so that the user's place among the strongest falls to the next
    // club and not to nobody.
    WithoutUser(candidates, userTeam);
    return BesideUser(SortedBy(candidates, [](const TeamData& team) { return -team.formationOverall; }), maxTeams);
}
