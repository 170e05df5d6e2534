/*
 * Serves manager profiles: renaming, viewing, likes, and the charge for looking at an opponent.
 * Paid actions compare the new value with the stored one, so a repeated request is not charged
 * twice. Likes live in a table of their own, one row for each pair of account and viewer, and the
 * count is taken from it whenever a profile is sent.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/model/ProfileRules.h"
#include "engine/reflect/EnumParser.h"
#include "net/records/JobRequest.h"
#include "net/records/ViewUserAccountResponse.h"
#include "server/AccountChecks.h"
#include "server/Wallet.h"

namespace {

constexpr qsizetype LongestFixtureId = 300;
constexpr char OwnLike[] = "نمی‌توانید پروفایل خودتان را لایک کنید";

void Prepare(Call& call)
{
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS likes (
            account_id INTEGER NOT NULL REFERENCES accounts,
            viewer_id INTEGER NOT NULL REFERENCES accounts,
            PRIMARY KEY (account_id, viewer_id))
    )");
}

/// Costs gems, or nothing after a video.
QString Rename(Call& call, QString& name, void (*requireValid)(const QString&))
{
    const auto job = call.Payload<JobRequest<QString>>();
    // The game states which price applies, and only the full price or zero is accepted.
    Require(job.price == ProfileRules::RenameGems || job.price == 0);
    requireValid(job.value);
    // The exchange returns the former name, so sending the current name again changes nothing and
    // costs nothing.
    if (std::exchange(name, job.value) != job.value)
        Wallet::Charge(call.Caller(), ResourceType::Gem, job.price);
    return Wallet::Reply(call.Caller());
}

QString RenameManager(Call& call)
{
    // Rename writes through the reference into the caller's record, and the function passed with
    // it checks the new name first.
    return Rename(call, call.Caller().profile->nickname, AccountChecks::RequireNickname);
}

QString RenameClub(Call& call)
{
    return Rename(call, call.Caller().team->teamName, AccountChecks::RequireTeamName);
}

/// Tables list other managers under their public ids, and the caller under the device's own.
const Account& ViewedAccount(Call& call)
{
    const auto id = call.Payload<QString>();
    if (id == call.request.deviceId)
        return call.Caller();
    // A public id that belongs to no account is refused.
    return call.AccountById(Required(call.store.IdOfPublicId(id), "اطلاعات اکانت یافت نشد"));
}

bool CallerLikes(Call& call, const Account& account)
{
    return call.store
        .Value<int>("SELECT 1 FROM likes WHERE account_id = ? AND viewer_id = ?", account.id, call.Caller().id)
        .has_value();
}

QString SendProfile(Call& call)
{
    const Account& account = ViewedAccount(call);
    const StaffItem& headCoach = account.staff->headCoach;
    // Team and squad are copies, so the change below does not touch the stored account. The count
    // can be dereferenced because COUNT(*) gives a row even when there are no likes.
    ViewUserAccountResponse profile{
        .team = *account.team,
        .squad = *account.squad,
        .gameplay = account.gameplayData->gameplay,
        .careerStats = account.careerStats,
        .currentHeadcoach = headCoach.IsDefault() ? "Default" : headCoach.current,
        .likes = *call.store.Value<std::int64_t>("SELECT COUNT(*) FROM likes WHERE account_id = ?", account.id),
        .isLiked = CallerLikes(call, account),
        .nickname = account.profile->nickname,
    };
    // The copies would otherwise carry the owner's device id to the viewer. The public id put in
    // its place is one that ViewedAccount accepts.
    profile.team.deviceId = profile.squad.deviceId = account.publicId;
    return Json::Write(profile);
}

/// Answers with the change of the count.
QString ToggleLike(Call& call)
{
    const Account& account = ViewedAccount(call);
    Require(account.id != call.Caller().id, OwnLike);
    const bool wasLiked = CallerLikes(call, account);
    // Both statements take the account first and the viewer second, in the order of the table's
    // columns, so they can share the arguments.
    call.store.Execute(wasLiked ? "DELETE FROM likes WHERE account_id = ? AND viewer_id = ?"
                                : "INSERT INTO likes VALUES (?, ?)",
                       account.id, call.Caller().id);
    // The answer is 1 for a like given and -1 for one taken back, not the new total.
    return Json::Write(wasLiked ? -1 : 1);
}

QString ChargeOpponentView(Call& call)
{
    const auto [fixture, competitionType, subType] = call.Payload<std::tuple<QString, QString, QString>>();
    // The id is stored in the account, so its length is bounded.
    Require(!fixture.isEmpty() && fixture.size() <= LongestFixtureId);
    // Parsed only to refuse an unknown competition name; the value is not used.
    Required(EnumParser<CompetitionType>::TryParse(competitionType));

    Account& account = call.Caller();
    // Only the latest fixture is remembered: viewing A, A, B, A charges for the first A, for B and
    // for the last A.
    if (std::exchange(account.gameTimers->analysedMatch, fixture) != fixture)
        Wallet::Charge(account, ResourceType::Gem, GameValues::Get().analyseMatchCost);
    return Wallet::Reply(account);
}

} // namespace

void AddProfileHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Prepare);
    table.Add("RequestToUpdateNickname", RenameManager);
    table.Add("RequestToUpdateTeamName", RenameClub);
    table.Add("RequestToViewUserAccount", SendProfile, Access::Read);
    table.Add("RequestToSubmitLike", ToggleLike);
    table.Add("RequestToAnalyseMatch", ChargeOpponentView);
}
