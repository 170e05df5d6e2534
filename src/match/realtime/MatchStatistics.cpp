#include "match/realtime/MatchStatistics.h"

#include "core/model/CompactMatchData.h"
#include "engine/base/Random.h"
#include "match/headless/MatchSimulatorEngine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SecondsOfRegularTime = 90 * 60;
constexpr float SecondsWithExtraTime = 120 * 60;

// An ordinary live match between sides of equal strength, both sides together (./bench football): about 65 passes,
// 84 % of them completed, 3.3 fouls, 9 tackles, 6.7 shots of which 5.6 on target, 2.5 saves and 0.66 corners.
constexpr float PassesOfAnOrdinaryMatch = 65;
constexpr float ShareOfPassesCompleted = 0.84f;
constexpr float FoulsOfAnOrdinaryMatch = 3.3f;
constexpr float TacklesOfAnOrdinaryMatch = 9;
constexpr float ShotsOfAnOrdinaryMatch = 6.7f;
constexpr float ShotsOnTargetOfAnOrdinaryMatch = 5.6f;
constexpr float SavesOfAnOrdinaryMatch = 2.5f;
constexpr float CornersOfAnOrdinaryMatch = 0.66f;
/// A corner comes only from a save that the keeper pushes out.
constexpr float CornersOfASave = CornersOfAnOrdinaryMatch / SavesOfAnOrdinaryMatch;

/// The minutes after a skip, which nobody played.
struct Unplayed {
    float playedSeconds;
    float seconds;

    /// One side's part of an ordinary match's count in these minutes.
    float ExpectedShareOf(float countOfAMatch) const { return countOfAMatch / 2 * seconds / SecondsOfRegularTime; }

    int ShareOf(float countOfAMatch) const { return static_cast<int>(std::lround(ExpectedShareOf(countOfAMatch))); }

    /// The share rounded up as often as its fraction says, for a count of a few a match: rounded to the nearest, a
    /// side's 1.25 saves would always come to one, and its third of a corner to none.
    int DrawnShareOf(float countOfAMatch) const
    {
        const float share = ExpectedShareOf(countOfAMatch);
        const float whole = std::floor(share);
        const float fraction = share - whole;
        return static_cast<int>(whole) + (fraction > 0 && Random::Value() < fraction ? 1 : 0);
    }
};

/// Each side holds the ball for half of the unplayed minutes, and plays an ordinary match's passes, fouls and tackles
/// in them, with a foul at least for each offence that they settled. Possession is counted from then on in seconds of
/// the clock on display, so that what was played keeps its shares and the minutes after it weigh as much.
void AddUnplayed(SideStatistics& side, float heldShare, const Unplayed& unplayed, int offencesSettled)
{
    side.possessionTime = heldShare * unplayed.playedSeconds + unplayed.seconds / 2;
    const int passes = unplayed.ShareOf(PassesOfAnOrdinaryMatch);
    side.passesAttempted += passes;
    side.passesCompleted += static_cast<int>(std::lround(static_cast<float>(passes) * ShareOfPassesCompleted));
    side.fouls += std::max(unplayed.ShareOf(FoulsOfAnOrdinaryMatch), offencesSettled);
    side.tackles += unplayed.ShareOf(TacklesOfAnOrdinaryMatch);
}

/// One side's shots in the unplayed minutes. A shot on target is a goal or a save, as in live play: each goal that
/// was settled, and an ordinary match's saves by the other keeper, who pushes some of them out for a corner. Beside
/// them go an ordinary match's shots wide.
void AddUnplayedShots(SideStatistics& attacking, SideStatistics& defending, const Unplayed& unplayed, int goals)
{
    const int saved = unplayed.DrawnShareOf(SavesOfAnOrdinaryMatch);
    int corners = 0;
    for (int save = 0; save < saved; ++save)
        corners += Random::Value() < CornersOfASave ? 1 : 0;
    const int onTarget = std::max(0, goals) + saved;
    attacking.shotsOnTarget += onTarget;
    attacking.shots += onTarget + unplayed.DrawnShareOf(ShotsOfAnOrdinaryMatch - ShotsOnTargetOfAnOrdinaryMatch);
    attacking.corners += corners;
    defending.saves += saved;
}

/// What the rest of play settled for one side.
struct SettledEvents {
    int goals;
    int yellows;
    int reds;
    /// The reds that were a second yellow.
    int secondYellows;

    /// A second yellow is one offence, which the yellows count already.
    int Offences() const { return std::max(0, yellows) + std::max(0, reds - secondYellows); }
};

/// Adds the cards that the rest of play settled for one side. Returns the offences that were booked.
int AddSettledCards(SideStatistics& side, const SettledEvents& settled)
{
    side.yellowCards += std::max(0, settled.yellows);
    side.redCards += std::max(0, settled.reds);
    return settled.Offences();
}

/// Where the rest of play ended. The headless engine plays extra time only for a tie that is level after main time,
/// so a skip in extra time at another score ends the match where it came.
float SecondsAtTheEndOfPlay(const HeadlessPlay& play, float shownSeconds, bool isExtraTime)
{
    if (play.wentToExtraTime)
        return SecondsWithExtraTime;
    return isExtraTime ? std::min(shownSeconds, SecondsWithExtraTime) : SecondsOfRegularTime;
}

} // namespace

float MatchStatistics::PossessionPercentage(bool isHome) const
{
    const float total = home.possessionTime + away.possessionTime;
    return total <= 0 ? 50 : Of(isHome).possessionTime / total * 100;
}

float MatchStatistics::PassCompletionPercentage(bool isHome) const
{
    const SideStatistics& side = Of(isHome);
    if (side.passesAttempted == 0)
        return 0;
    return static_cast<float>(side.passesCompleted) / static_cast<float>(side.passesAttempted) * 100;
}

void MatchStatistics::AddSettled(const CompactMatchData& before, const CompactMatchData& after,
                                 const HeadlessPlay& play, float shownSeconds, bool isExtraTime)
{
    const SettledEvents homeSettled{.goals = play.score.home - before.HomeGoal,
                                    .yellows = after.HomeYellowCards - before.HomeYellowCards,
                                    .reds = after.HomeRedCards - before.HomeRedCards,
                                    .secondYellows = play.secondYellows.home};
    const SettledEvents awaySettled{.goals = play.score.away - before.AwayGoal,
                                    .yellows = after.AwayYellowCards - before.AwayYellowCards,
                                    .reds = after.AwayRedCards - before.AwayRedCards,
                                    .secondYellows = play.secondYellows.away};
    const int homeOffences = AddSettledCards(home, homeSettled);
    const int awayOffences = AddSettledCards(away, awaySettled);

    const float endSeconds = SecondsAtTheEndOfPlay(play, shownSeconds, isExtraTime);
    const float playedSeconds = std::min(shownSeconds, endSeconds);
    const Unplayed unplayed{playedSeconds, endSeconds - playedSeconds};
    const float heldInPlay = home.possessionTime + away.possessionTime;
    const float homeHeld = heldInPlay > 0 ? home.possessionTime / heldInPlay : 0.5f;
    AddUnplayed(home, homeHeld, unplayed, homeOffences);
    AddUnplayed(away, 1 - homeHeld, unplayed, awayOffences);
    AddUnplayedShots(home, away, unplayed, homeSettled.goals);
    AddUnplayedShots(away, home, unplayed, awaySettled.goals);
}
