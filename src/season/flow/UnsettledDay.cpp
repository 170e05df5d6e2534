/*
 * Keeps a single preference that names the fixture of a begun day, and drops the stored live score
 * whenever that mark is dropped.
 */
#include "season/flow/UnsettledDay.h"

#include "engine/platform/Preferences.h"
#include "match/realtime/LiveScoreSnapshot.h"
#include "season/calendar/ScheduledMatch.h"

namespace {

constexpr auto MarkKey = "CompetitionCheckDone";

QString MarkOf(const ScheduledMatch& match)
{
    // Fixture 12 of a competition with the id abc becomes abc/12.
    return match.Competition->Id + "/" + QString::number(match.MatchIndexInCompetition);
}

} // namespace

void UnsettledDay::Mark(const ScheduledMatch& match)
{
    // Marking the same fixture again has to leave its stored score alone, which Clear would
    // delete.
    if (IsMarked(match))
        return;
    Clear();
    Preferences::SetString(MarkKey, MarkOf(match));
}

bool UnsettledDay::IsMarked(const ScheduledMatch& match)
{
    return Preferences::GetString(MarkKey) == MarkOf(match);
}

void UnsettledDay::Clear()
{
    Preferences::DeleteKey(MarkKey);
    LiveScoreSnapshot::Clear();
}
