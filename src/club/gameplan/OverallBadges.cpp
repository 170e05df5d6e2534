/*
 * Turns the overalls announced by other managers into badge texts, with the two squad badges
 * counting towards their new number.
 */
#include "club/gameplan/OverallBadges.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/staff/StaffManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr float CountSeconds = 0.25f;

} // namespace

void CountUp::Start(int& label, int points)
{
    // The target is stored at once, so a count from 80 to 90 interrupted by 85 goes on from 90,
    // not from the number shown.
    const auto from = static_cast<float>(std::exchange(_lastPoints, points));
    // The label is captured by reference and must outlive the count.
    _counting.Replace(Animate(CountSeconds, [&label, from, points](float elapsed) {
        label = RoundToInt(Lerp(from, static_cast<float>(points), elapsed));
    }));
}

FormationOverall::FormationOverall()
{
    Listen(GamePlanSquadManager::OnFormationOverall, &FormationOverall::Handler);
}

void FormationOverall::Handler(int points)
{
    // The bonus is kept apart in the view and also included in the number counted to.
    view.TOWOverall = GamePlanSquadManager::Ins().GetTOWOVerall();
    _count.Start(view.overallPower, points + view.TOWOverall);
}

SquadOverall::SquadOverall()
{
    Listen(GamePlanSquadManager::OnSquadOverall, &SquadOverall::Handler);
}

HeadcoachOverall::HeadcoachOverall()
{
    Listen(HeadcoachManager::OnSendOverall, &HeadcoachOverall::Initialize);
}

void HeadcoachOverall::Initialize(const std::vector<int>& boosts)
{
    view.panel = !boosts.empty();
    view.overall = QString::number(Sum(boosts, std::identity())) + "<size=40><color=grey>+</color>";
}
