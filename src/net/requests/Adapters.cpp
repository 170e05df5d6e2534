/*
 * Turns raw replies into checked results in layers. RequestJson sends and drops failed or empty
 * replies, RequestAs parses its text, and the remaining adapters add their own checks on top. The
 * layer that rejects a reply shows the toast, and the layers above pass the empty result on in
 * silence, which keeps it to one toast.
 */
#include "net/requests/Adapters.h"

#include "core/Hooks.h"
#include "net/transport/HClientV3.h"

Task<bool> Adapters::Request(RequestKind kind, QString uri, QString data, QString expected)
{
    const auto text = co_await RequestJson(kind, uri, data);
    // An empty `text` was already dealt with in RequestJson, so the toast is just for an answer
    // that came but differs.
    if (text && *text != expected)
        ShowNoDataError();
    // An empty optional never equals a string, so a failed request also gives false.
    co_return text == expected;
}

Task<std::optional<QString>> Adapters::RequestJson(RequestKind kind, QString uri, QString data)
{
    const ResponseStruct response = co_await HClientV3::Ins().SendAsync({.uri = uri, .data = data}, kind);
    // No toast is raised here for a failed send, so the promise of exactly one relies on the
    // transport showing its own.
    if (response.IsFailure())
        co_return std::nullopt;
    if (response.data.isEmpty()) {
        ShowNoDataError();
        co_return std::nullopt;
    }
    co_return response.data;
}

Task<std::optional<ResourceCollection>> Adapters::RequestRes(RequestKind kind, QString uri, QString data)
{
    // Not a coroutine: it returns the task of RequestAs, which takes over the strings.
    return RequestAs<ResourceCollection>(kind, std::move(uri), std::move(data));
}

Task<std::optional<SquadReply>> Adapters::RequestSquad(RequestKind kind, QString uri, QString data)
{
    using Triple = std::tuple<std::optional<SquadCollection>, std::optional<std::vector<PlayerStruct>>,
                              std::optional<ResourceCollection>>;
    const auto triple = co_await RequestAs<Triple>(kind, uri, data);
    if (!triple)
        co_return std::nullopt;

    const auto& [squad, players, res] = *triple;
    // Squad and players are required, but the wallet may be absent and is passed on as such, so
    // callers must check `res`.
    if (!squad || !players) {
        ShowBadDataError();
        co_return std::nullopt;
    }
    co_return SquadReply{*squad, *players, res};
}

void Adapters::ShowNoDataError()
{
    Hooks::OnErrorToast.Raise("مشکلی به وجود آمده است لطفا دوباره امتحان کنید - ارور کد 1");
}

void Adapters::ShowBadDataError()
{
    Hooks::OnErrorToast.Raise("مشکلی به وجود آمده است لطفا دوباره امتحان کنید - ارور کد 2");
}
