/*
 * Turns the end of a competition into the data of a panel. Active answers OnCompetitionFinished by
 * working out the place and the reward, and Done closes the panel and starts the experience panel.
 * A null competition goes straight to Done, so the flow continues on days when nothing ended.
 */
#include "season/aftermatch/CompetitionFinishRewards.h"

#include "core/util/Utilities.h"
#include "season/LeagueEvents.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

namespace {

QString PlaceText(CompetitionType type, int place)
{
    if (place == 1)
        return "قهرمان";
    if (place == 2)
        return "نایب‌قهرمان";
    // Below second place only a league tells the number: fifth in a league reads as rank 5, fifth
    // elsewhere as no rank.
    return type == CompetitionType::League ? QString("مقام %1 در").arg(place) : "بدون مقام در";
}

} // namespace

CompetitionFinishRewards::CompetitionFinishRewards()
{
    Listen(LeagueEvents::OnCompetitionFinished, &CompetitionFinishRewards::Active);
}

void CompetitionFinishRewards::Active(const std::shared_ptr<Competition>& competition)
{
    if (!competition) {
        Done();
        return;
    }
    const CompetitionType type = competition->Type;
    const QString subType = competition->SubType();
    const int place = competition->GetUserPosition();
    const auto reward = SeasonRewards::SetFinishLeagueRewardss(*competition, Utilities::DeviceId());
    // Replaces the whole view, so nothing of an earlier competition remains.
    view = {.panel = true,
            .isChampion = place == 1,
            .trophyIcon = CompetitionLogoHolder::GetTrophy(type, subType),
            .leagueIcon = CompetitionLogoHolder::Get(type, subType),
            .trophyName = PlaceText(type, place) + "\u200C " + LeagueNameHelper::Get(type, subType),
            .gemReward = reward.gem,
            .ttokenReward = reward.t_token};
}

void CompetitionFinishRewards::Done()
{
    // Only the flag changes; the texts and rewards stay until the next Active.
    view.panel = false;
    MatchSquadExpManager::Ins().Active();
}
