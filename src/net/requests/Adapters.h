#pragma once

#include "core/model/Resources.h"
#include "engine/json/Json.h"
#include "engine/tasks/Task.h"
#include "net/records/ClubRecords.h"
#include "net/transport/RequestKind.h"

/// What a pack purchase answers.
struct SquadReply {
    SquadCollection squad;
    std::vector<PlayerStruct> players;
    std::optional<ResourceCollection> res;
};

/// Each adapter sends one request and turns its reply into a result. When that is false or nothing, the user has
/// already been shown why, in exactly one toast.
namespace Adapters {

/// True for exactly the expected answer.
Task<bool> Request(RequestKind kind, QString uri, QString data, QString expected = "done");

/// The reply's text, which is never empty.
Task<std::optional<QString>> RequestJson(RequestKind kind, QString uri, QString data);

Task<std::optional<ResourceCollection>> RequestRes(RequestKind kind, QString uri, QString data);
Task<std::optional<SquadReply>> RequestSquad(RequestKind kind, QString uri, QString data);

/// The toast for a reply that lacks the expected data (code 1).
void ShowNoDataError();

/// The toast for a reply whose data cannot be read (code 2).
void ShowBadDataError();

template <class T>
Task<std::optional<T>> RequestAs(RequestKind kind, QString uri, QString data)
{
    const auto text = co_await RequestJson(kind, uri, data);
    if (!text)
        co_return std::nullopt;
    auto value = Json::TryRead<T>(*text);
    if (!value)
        ShowBadDataError();
    co_return value;
}

} // namespace Adapters
