/*
 * Builds the terms of a ranking, either from a league and the period around a moment or from an
 * event's own dates and rewards. Both copy points and prizes into the Board, so it no longer
 * depends on the configuration once made.
 */
#include "server/contests/Board.h"

#include "core/config/GameValues.h"
#include "events/leaderboard/LeaguePrizes.h"
#include "season/reference/LeagueNameHelper.h"
#include "server/content/Period.h"

namespace {

struct PeriodTerms {
    PeriodKind kind;
    const char* title;
};

/// In the order of LeaderPeriodType.
constexpr PeriodTerms Periods[] = {
    {PeriodKind::Week, "رتبه‌بندی هفتگی "},
    {PeriodKind::Month, "رتبه‌بندی ماهانه "},
    {PeriodKind::Season, "رتبه‌بندی فصلی "},
};

} // namespace

Board Board::OfLeague(LeagueType league, LeaderPeriodType period, DateTime moment)
{
    // The enum's value is the row number, so a new period type needs its row at the same place in
    // the table.
    const PeriodTerms& terms = Periods[static_cast<int>(period)];
    const Period span = Period::Around(moment, terms.kind);
    // The index gives each period a board of its own. The points must keep the order of
    // MatchOutcome, by which PointsFor picks them.
    return {.id = QString("league-%1-%2-%3").arg(EnumName(league), EnumName(period)).arg(span.index),
            .title = terms.title + LeagueNameHelper::GetLeagueName(league),
            .start = span.start,
            .end = span.end,
            .points = {PointsOf(MatchOutcome::Win), PointsOf(MatchOutcome::Draw), PointsOf(MatchOutcome::Loss)},
            .prizes = LeaguePrizes(league, period),
            .league = league,
            .period = period};
}

Board Board::OfEvent(const TournamentDto& tournament)
{
    return {.id = "event-" + tournament.tournamentId,
            .title = tournament.title,
            .start = {tournament.startDate},
            .end = {tournament.expireDate},
            .points = GameValues::Get().tournamentPoints,
            .prizes = tournament.rewards};
}
