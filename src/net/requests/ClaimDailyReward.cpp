/*
 * Claims the reward and reads the wallet with PlainJson instead of the Json reader behind
 * Adapters::RequestAs, so it repeats that adapter's steps, including the toast for unreadable
 * data.
 */
#include "net/requests/ClaimDailyReward.h"

#include "net/requests/Adapters.h"

Task<std::optional<ResourceCollection>> ClaimDailyReward::Request()
{
    const auto text = co_await Adapters::RequestJson(RequestKind::AddsOrSpends, "ClaimDailyReward", {});
    if (!text)
        co_return std::nullopt;
    const auto wallet = PlainJson::TryRead<ResourceCollection>(*text);
    if (!wallet)
        Adapters::ShowBadDataError();
    co_return wallet;
}
