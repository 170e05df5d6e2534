/*
 * Builds the picture of a bracket each time statistics are requested. Refresh resets the view and
 * passes a bracket competition on to DrawBracket, which takes each round from FillSlots and splits
 * it into halves. Slots without a tie are filled with placeholders, so the bracket has its full
 * shape before its rounds are drawn.
 */
#include "season/stats/BracketPanel.h"

#include "engine/base/Lists.h"
#include "season/LeagueEvents.h"
#include "season/competitions/KnockoutHelper.h"

namespace {

/// Every slot of the round: its ties, or cleared ones while it is not drawn.
std::vector<BracketMatchUI> FillSlots(const BracketCompetition& bracket, int round)
{
    std::vector<BracketMatchUI> ties =
        Map(bracket.GetRoundMatches(round), [&](const auto& tie) { return BracketMatchUI::Setup(*tie, bracket); });
    // The slots halve with each round: a bracket of 16 gives 16 >> 1 = 8 in round 0 and 16 >> 4 =
    // 1 in round 3.
    ties.resize(bracket.GetBracketSize() >> (round + 1), BracketMatchUI::Clear());
    return ties;
}

} // namespace

BracketMatchUI BracketMatchUI::Setup(const CompactMatchData& match, const Competition& competition)
{
    const auto side = [&](const QString& id, int goals, bool isWinner) {
        return BracketSide{TeamBadge::Of(*competition.GetTeam(id), competition),
                           match.IsEnded ? QString::number(goals) : "", match.IsEnded && !isWinner};
    };
    // The away side counts as the winner whenever the home side does not, so an ended tie has
    // exactly one beaten side.
    return {side(match.HomeId, match.HomeGoal, match.IsHomeWin()),
            side(match.AwayId, match.AwayGoal, !match.IsHomeWin()), true};
}

BracketMatchUI BracketMatchUI::Clear()
{
    const BracketSide unknown{TeamBadge::Unknown(), "-"};
    return {unknown, unknown};
}

BracketPanel::BracketPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, &BracketPanel::Refresh);
}

void BracketPanel::Refresh(const std::shared_ptr<Competition>& competition)
{
    // Reset for a null or bracketless competition too, so that no earlier bracket stays on show.
    view = {.finalMatch = BracketMatchUI::Clear()};
    if (const auto bracket = std::dynamic_pointer_cast<BracketCompetition>(competition))
        DrawBracket(*bracket);
}

void BracketPanel::DrawBracket(const BracketCompetition& bracket)
{
    for (int round = 0; round < KnockoutHelper::GetRoundCount(bracket.GetBracketSize()); ++round) {
        const QString name = KnockoutHelper::GetRoundName(round, bracket.GetBracketSize());
        const std::vector<BracketMatchUI> ties = FillSlots(bracket, round);
        const auto middle = ties.begin() + Count(ties) / 2;
        if (Count(ties) == 1)
            view.finalMatch = ties.front();
        else
            view.rounds.push_back({name, {ties.begin(), middle}, {middle, ties.end()}});
        // Drawn ties fill a round from the front, so the first one tells whether any is drawn;
        // later rounds overwrite the name, which leaves the last drawn round.
        if (ties.front().isDrawn)
            view.currentRoundName = name;
    }
}
