#include "season/flow/SeasonManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/data/ResourceCollectAnimator.h"
#include "economy/energy/BuyEnergyManager.h"
#include "engine/tasks/Wait.h"
#include "engine/text/Markup.h"
#include "match/screens/MatchResultUI.h"
#include "season/LeagueEvents.h"
#include "season/aftermatch/CompetitionPlayerStuffAfterMatch.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/flow/MatchDayRun.h"
#include "season/flow/NewSeason.h"
#include "season/flow/UnsettledDay.h"
#include "season/reference/TeamDisplayHelper.h"
#include "season/screens/LeagueCompetitionManager.h"
#include "season/store/DataManager_League.h"
#include "shell/account/BanUserManager.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"
#include "shell/startup/DisconnectPanel.h"
#include "shell/startup/LoadingPanel.h"

namespace {

std::optional<ScheduledMatch> FirstUserMatch(const std::vector<ScheduledMatch>& matches)
{
    const auto* found = FindIf(matches, [](const auto& match) { return !match.IsPlayed() && match.IsPlayer(); });
    return found ? std::optional(*found) : std::nullopt;
}

/// A day that was settled without the pitch has no result panel to tell its score.
void TellResult(const ScheduledMatch& match)
{
    const auto side = [&](const QString& teamUniqueId, int goals) {
        return Markup::Escape(TeamDisplayHelper::GetTeamName(match.Competition.get(), teamUniqueId)) + " " +
               QString::number(goals);
    };
    const CompactMatchData& result = *match.MatchData;
    LocalNotificationManager::Ins().Success("نتیجه مسابقه ناتمام شما: " + side(result.HomeId, result.HomeGoal) + "، " +
                                            side(result.AwayId, result.AwayGoal));
}

} // namespace

SeasonManager::SeasonManager()
{
    Listen(DataManager::OnAccountLoaded, &SeasonManager::LoadSeason);
    Listen(LeagueEvents::OnSelectLeague, &SeasonManager::StartNewSeason);
    Listen(MatchResultUI::OnFinished, &SeasonManager::FinishMatch);
    Listen(MatchSquadExpManager::OnClosed, &DataManager_UserGameplayData::TellHeldTaskNotices);
}

void SeasonManager::LoadSeason()
{
    _flow.Replace(LoadOrCreateSeason());
}

Task<> SeasonManager::LoadOrCreateSeason()
{
    _hasRewardsToShow = false;
    Calendar.Build({});
    if (!co_await DataManager_League::LoadActiveCompetitionsFromLocal()) {
        DisconnectPanel::Ins().ActivePanel();
        co_return;
    }
    // The server's copy knows nothing of a club switch since the last match.
    DataManager_League::SyncAllTeamIds(DataManager::data->team.teamUniqId);
    AnnounceSeason();
    if (std::exchange(_isOfferingLeagues, false)) {
        CanvasManager::Ins().SwitchCanvas(CanvasType::Compotiton);
        LeagueCompetitionManager::Ins().OfferLeagues();
    }

    const auto next = NextUserMatch();
    if (!next || !UnsettledDay::IsMarked(*next))
        UnsettledDay::Clear();
    // The day of a restricted account would only be refused, so it waits for the restriction to end.
    else if (!BanUserManager::Ins().view.panel)
        co_await Play(*next);
}

void SeasonManager::StartNewSeason(LeagueType selectedLeague)
{
    if (!IsBusy())
        _flow.Run(StartNewSeasonAsync(selectedLeague));
}

Task<> SeasonManager::StartNewSeasonAsync(LeagueType selectedLeague)
{
    LoadingPanel::Ins().Active();
    try {
        if (co_await NewSeason::Create(selectedLeague)) {
            UnsettledDay::Clear();
            using enum CompetitionPlayerStuffAfterMatch::SeasonSave;
            if (co_await CompetitionPlayerStuffAfterMatch::SaveLeague() == Refused) {
                // The server judges by its configuration, which may have changed since the game fetched it: both
                // come again, with the season that the server holds, and then the choice of a league.
                _isOfferingLeagues = true;
                ConfigManager::Ins().Request();
            } else {
                AnnounceSeason();
                CanvasManager::Ins().SwitchCanvas(mainCanvas);
            }
        }
    } catch (const std::exception& error) {
        qWarning("A season could not be made: %s", error.what());
        LocalNotificationManager::Ins().Error("شروع فصل جدید ممکن نشد. لطفاً دوباره تلاش کنید.");
    }
    LoadingPanel::Ins().Deactive();
}

void SeasonManager::PlayMatchDay(const CalendarDay& day)
{
    const auto userMatch = FirstUserMatch(day.Matches);
    if (userMatch && !IsBusy())
        _flow.Run(Play(*userMatch));
}

Task<> SeasonManager::Play(ScheduledMatch userMatch)
{
    if (!BuyEnergyManager::Ins().Check(GameValues::Get().offlineLeagueEnergyCost))
        co_return;
    // The day's tasks are told of once it is taken and its result and rewards have been seen.
    DataManager_UserGameplayData::HoldTaskNotices();
    const bool isResumed = UnsettledDay::IsMarked(userMatch);
    // A day resumed only because its upload failed was watched to its end: it has no unfinished match to tell of.
    const bool wasWatched = isResumed && _watchedDay && _watchedDay->Is(userMatch);
    if (!isResumed) {
        _watchedDay = WatchedDay{.competitionId = userMatch.Competition->Id,
                                 .matchIndex = userMatch.MatchIndexInCompetition,
                                 .screen = CanvasManager::Ins().LasrController()};
    }

    MatchDayRun day(userMatch);
    try {
        _hasRewardsToShow = co_await day.Play();
    } catch (const std::exception& error) {
        qWarning("A match day could not be settled: %s", error.what());
        _hasRewardsToShow = false;
    }
    _finishedComp = day.finishedComp;
    RebuildCalendar();

    if (!_hasRewardsToShow) {
        // The device is now ahead of the server. Trying again loads the account, and so resumes the day, which
        // counts its tasks again.
        DataManager_UserGameplayData::DropHeldTaskNotices();
        DisconnectPanel::Ins().ActivePanel();
        co_return;
    }
    const std::optional<WatchedDay> watched = std::exchange(_watchedDay, std::nullopt);
    if (wasWatched) {
        EndWatchedDay(*watched);
    } else if (isResumed) {
        TellResult(userMatch);
        ShowRewards();
    }
}

void SeasonManager::EndWatchedDay(const WatchedDay& day)
{
    // Loading the account again has opened Home beneath the result.
    if (day.screen)
        CanvasManager::Ins().SwitchCanvas(*day.screen);
    // Otherwise the result's continue shows them.
    if (!MatchResultUI::Ins().view.panel)
        ShowRewards();
}

bool SeasonManager::WatchedDay::Is(const ScheduledMatch& match) const
{
    return match.Competition->Id == competitionId && match.MatchIndexInCompetition == matchIndex;
}

Task<> SeasonManager::FinishMatch()
{
    co_await WaitUntil([this] { return !IsBusy(); });
    ShowRewards();
}

void SeasonManager::ShowRewards()
{
    if (!std::exchange(_hasRewardsToShow, false))
        return;
    ResourceCollectAnimator::Ins().ProcessResources();
    LeagueEvents::OnCompetitionFinished.Raise(_finishedComp);
}

std::optional<ScheduledMatch> SeasonManager::NextUserMatch() const
{
    return FirstUserMatch(Calendar.GetAllMatches());
}

void SeasonManager::AnnounceSeason()
{
    LeagueEvents::OnSeasonLoaded.Raise(!DataManager_League::ActiveCompetitions().empty());
    RebuildCalendar();
}

void SeasonManager::RebuildCalendar()
{
    Calendar.Build(DataManager_League::ActiveCompetitions());
    LeagueEvents::OnCalendarUpdated.Raise(Calendar);
}
