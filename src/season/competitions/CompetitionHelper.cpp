/*
 * Labels a fixture by the dynamic type of its competition: a cup tie by its round, a tournament
 * match by its stage, anything else by its week.
 */
#include "season/competitions/CompetitionHelper.h"

#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/KnockoutHelper.h"
#include "season/competitions/TournamentHelper.h"

QString CompetitionHelper::GetSubTypeName(const ScheduledMatch& match)
{
    if (const auto* cup = dynamic_cast<const KnockoutCompetition*>(match.Competition.get()))
        return KnockoutHelper::GetRoundName(match.MatchData->MatchIndex, cup->InitialTeamCount);
    if (const auto* tournament = dynamic_cast<const TournamentCompetition*>(match.Competition.get()))
        return TournamentHelper::GetStageName(*match.MatchData, *tournament);
    // Also reached without a competition, as dynamic_cast turns a null pointer into null.
    // MatchIndex counts from 0, so index 0 is shown as week 1.
    return QString("هفته %1").arg(match.MatchData->MatchIndex + 1);
}

QString CompetitionHelper::GetCompetitionName(CompetitionType type)
{
    if (type == CompetitionType::League)
        return "لیگ";
    return type == CompetitionType::Knockout ? "جام حذفی" : "تورنمنت";
}
