/*
 * Fills the list afresh from the season's calendar at each opening; it does not follow later
 * changes.
 */
#include "season/screens/UserMatchesListPanel.h"

#include "engine/base/Lists.h"
#include "season/flow/SeasonManager.h"

void UserMatchesListPanel::Open()
{
    const auto fixtures = Filter(SeasonManager::Ins().Calendar.GetAllMatches(), &ScheduledMatch::IsPlayer);
    const ScheduledMatch* next = FindBy(fixtures, &ScheduledMatch::IsPlayed, false);
    // next points into fixtures, so comparing addresses marks exactly one row and subtracting
    // data() gives its index. With no fixtures at all the index is -1.
    view = {.panel = true,
            .matches = Map(fixtures, [&](const auto& match) { return MatchRowUI::Setup(match, &match == next); }),
            .nextIndex = next ? static_cast<int>(next - fixtures.data()) : Count(fixtures) - 1};
}
