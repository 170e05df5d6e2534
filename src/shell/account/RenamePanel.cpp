/*
 * Carries a rename from the typed text to the stored name. Submit and Video_Submit both pass
 * through Check and end in Done, which asks the server first and changes local data only when a
 * wallet comes back. The two constructors at the end supply the terms, so the shared flow never
 * needs to know which name it is changing.
 */
#include "shell/account/RenamePanel.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Profile.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Team.h"
#include "core/model/ProfileRules.h"
#include "economy/ads/TapsellManager.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/starter/NameCheck.h"

using ProfileRules::RenameGems;

void RenamePanel::Active()
{
    // Assigning a whole View resets every field, so text left from an earlier opening is replaced
    // by the current name.
    view = {
        .panel = true, .input = _terms.currentName(), .price = RenameGems, .videoButton = TapsellManager::IsAdReady()};
}

Task<> RenamePanel::Submit()
{
    // The name is checked before the gems, so an unacceptable name never gets as far as the
    // balance check.
    if (Check(view.input) && DataManager_Resources::CheckingGemLocal(RenameGems))
        co_await Done(view.input, true);
}

Task<> RenamePanel::Video_Submit()
{
    // Copied before the wait, so the name sent is the one that was checked, even if the input
    // changes meanwhile.
    const QString name = view.input;
    if (Check(name))
        co_await TapsellManager::Ins().WatchFor(_terms.adType, [this, name] { return Done(name, false); });
}

bool RenamePanel::Check(const QString& name) const
{
    // Length comes first. Only the refusal of an unchanged name raises its message here.
    if (!_terms.checkLength(name))
        return false;
    if (name != _terms.currentName())
        return true;
    LocalNotificationManager::Ins().Error("نام وارد شده با نام قبلی یکسان است");
    return false;
}

// The name is taken by value because the coroutine still needs it after the request has suspended
// it.
Task<> RenamePanel::Done(QString name, bool hasPrice)
{
    const JobRequest<QString> job{.price = hasPrice ? RenameGems : 0, .value = name};
    const auto wallet = co_await _terms.request(Json::Write(job));
    // Without a wallet the stored name stays as it was and the panel stays open with the typed
    // text.
    if (!wallet)
        co_return;
    // A paid rename syncs the wallet in either case. After a video, the club's terms sync it and
    // the manager's terms do not.
    if (hasPrice || _terms.syncsWalletAfterVideo)
        DataManager_Resources::Sync(*wallet);
    _terms.store(name);
    Close();
    LocalNotificationManager::Ins().Success(_terms.successToast);
}

ChangeNameManager::ChangeNameManager()
    : RenamePanel({
          .currentName = [] { return DataManager::data->profile.nickname; },
          .checkLength = NameCheck::Manager,
          .request = RequestToUpdateNickname::RequestRes,
          .store = DataManager_Profile::OnChangeProfileName,
          .adType = "Change Profile Name",
          .successToast = "نام سرمربی شما با موفقیت تغییر کرد",
      })
{
}

ChangeTeamNameManager::ChangeTeamNameManager()
    : RenamePanel({
          .currentName = [] { return DataManager::data->team.teamName; },
          .checkLength = NameCheck::Club,
          .request = RequestToUpdateTeamName::RequestRes,
          .store = DataManager_Team::ChangeTeamName,
          .syncsWalletAfterVideo = true,
          .adType = "Change Team Name",
          .successToast = "نام تیم با موفقیت تغییر کرد",
      })
{
}
