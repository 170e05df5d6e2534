/*
 * Flattens a scheduled match into ready texts and picture keys, so the screens need no access to
 * the competition. The result is a snapshot: a later score shows only after another Setup.
 */
#include "season/screens/MatchRowUI.h"

#include "season/calendar/CalendarDay.h"
#include "season/competitions/CompetitionHelper.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

MatchRowUI MatchRowUI::Setup(const ScheduledMatch& match, bool isActiveCurrentMatch)
{
    const Competition& competition = *match.Competition;
    const auto badge = [&](const QString& teamUniqueId) {
        const auto team = competition.GetTeam(teamUniqueId);
        // A side whose id the competition cannot resolve gets the unknown badge, so the row can
        // still be drawn.
        return team ? TeamBadge::Of(*team, competition) : TeamBadge::Unknown();
    };
    // A played 2-0 gives "2" and "0", while an unplayed match gives two empty strings, not zeros.
    // MatchData is read in both cases, so it must be set before kick-off too.
    const auto score = [&](int goals) { return match.IsPlayed() ? QString::number(goals) : ""; };
    // Made without matches, only to format the date.
    const CalendarDay day{match.KickOff().Date(), {}};

    return {.home = badge(match.HomeTeamUniqueId()),
            .away = badge(match.AwayTeamUniqueId()),
            .homeGoal = score(match.MatchData->HomeGoal),
            .awayGoal = score(match.MatchData->AwayGoal),
            .competitionText = LeagueNameHelper::Get(competition.Type, competition.SubType()),
            .leagueIcon = CompetitionLogoHolder::Get(competition.Type, competition.SubType()),
            .weekText = CompetitionHelper::GetSubTypeName(match),
            .dateText = day.DayName() + " - " + day.ShortDate(),
            .currentMatchActive = isActiveCurrentMatch};
}
