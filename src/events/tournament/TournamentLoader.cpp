/*
 * Runs the panel of one event, from opening through registration to the way into a match.
 * Initialize fills the view, starts the countdown that keeps the phase current, and then has the
 * rewards and the board filled. Register pays on the server and runs Initialize again, so that the
 * panel shows the registered state.
 */
#include "events/tournament/TournamentLoader.h"

#include "core/data/DataManager_Resources.h"
#include "events/campaign/CampaignHelper.h"
#include "events/tournament/TournamentLeaderboardManager.h"
#include "events/tournament/TournamentManager.h"
#include "events/tournament/TournamentReward.h"
#include "net/requests/Requests.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

void TournamentLoader::Initialize(TournamentDto tournament)
{
    _tournament = std::move(tournament);
    // Assigning the whole view also drops the phase and timer text of the event shown before.
    view = {.panel = true,
            .title = _tournament.title,
            .icon = CampaignHelper::GetSprite(_tournament.bannerId),
            .imageUrl = _tournament.imageUrl,
            .cost = _tournament.enterPrice};
    UptadePoints();
    _countDown.Start(_tournament, [this](TournamentPhase phase, const QString& text) {
        view.phase = phase;
        view.timerTxt = text;
    });
    TournamentReward::Ins().Initialize(_tournament);
    // Raised last, because the listener reads the event from `Shown()`.
    OnGetLeaderboard.Raise();
}

void TournamentLoader::UptadePoints()
{
    const TournamentCollection* entry = TournamentManager::EntryOf(_tournament.tournamentId);
    view.playerPoints = entry ? entry->totalPoints : 0;
    view.signupPanel = !entry;
}

void TournamentLoader::RegisterTournament()
{
    ConfirmPaymentManager::Ins().Ask("آیا مایل به ثبت نام در این تورنومنت هستید؟", _tournament.enterPrice,
                                     ResourceType::Gem, [this] { return Register(_tournament); });
}

// Works on its own copy of the event, because `_tournament` may change while the request runs.
Task<> TournamentLoader::Register(TournamentDto tournament)
{
    const QString& id = tournament.tournamentId;
    const auto wallet = co_await RequestToRegisterToTournament::RequestRes(Json::Write(id));
    if (!wallet)
        co_return;
    TournamentLeaderboardManager::Ins().ResetKey(id);
    // The entry must be in the account before both Initialize calls: they look it up to set
    // `isRegistered` and to hide the sign-up panel.
    DataManager::data->tournament.items.push_back({.tournamentId = id});
    TournamentManager::Ins().Initialize();
    Initialize(tournament);
    DataManager_Resources::Sync(*wallet);
    ConfirmPaymentManager::Ins().Deactive();
}

/// An event has no matches of its own: those of the season count for it.
void TournamentLoader::FindMatch()
{
    if (view.phase == TournamentPhase::Upcoming) {
        LocalNotificationManager::Ins().Warning("تورنومنت شروع نشده است");
    } else if (view.phase == TournamentPhase::Ended) {
        LocalNotificationManager::Ins().Warning("تورنومنت به پایان رسیده است");
    } else {
        ClosePanel();
        CanvasManager::Ins().SwitchCanvas(CanvasType::Compotiton);
    }
}
