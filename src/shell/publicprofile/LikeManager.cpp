#include "shell/publicprofile/LikeManager.h"

#include "core/util/Utilities.h"
#include "engine/platform/Preferences.h"
#include "net/requests/Requests.h"
#include "net/transport/HClientV3.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

constexpr auto ResetTimeKey = "LikeResetTime";
constexpr TimeSpan Pause = TimeSpan::Seconds(2);

RequestStruct LikeOf(const QString& id)
{
    return {.uri = RequestToSubmitLike::Uri(), .data = Json::Write(id)};
}

} // namespace

void LikeManager::Initialize(const QString& id, std::int64_t totalLikes, bool isLiked)
{
    _id = id;
    view = {totalLikes, isLiked};
    // The profile tells whether a like that got no reply was given, and so the next tap gives or takes back from
    // what it shows, not from what showed before that like.
    if (auto* transport = HClientV3::Find())
        transport->Forget(LikeOf(id));
}

Task<> LikeManager::Like()
{
    const std::int64_t resetTime = Preferences::GetString(ResetTimeKey).toLongLong();
    if (const double wait = Utilities::TimeSpendReverse(resetTime).TotalSeconds(); wait > 0) {
        LocalNotificationManager::Ins().Warning(QString("%1 ثانیه صبر کنید").arg(std::llround(wait)));
        co_return;
    }

    const QString id = _id;
    const auto reply = co_await RequestToSubmitLike::RequestJson(LikeOf(id).data);
    // A reply that is no count changes nothing, and is not worth a message.
    const auto change = reply ? Json::TryRead<int>(*reply) : std::nullopt;
    if (!change)
        co_return;
    Preferences::SetString(ResetTimeKey, QString::number((Utilities::GetCurTime() + Pause).ticks));
    if (id == _id)
        view = {view.likes + *change, change == 1};
}
