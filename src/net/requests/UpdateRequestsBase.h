#pragma once

#include "engine/reflect/TypeName.h"
#include "net/requests/Adapters.h"

/// The base of a request whose class name is its name on the wire:
///
///     if (const auto wallet = co_await RequestToBuyStadium::RequestRes(Json::Write(payload)))
///         DataManager_Resources::Sync(*wallet);
///
/// A failure needs no handling beyond that: the user has already seen its toast.
template <class Self>
class UpdateRequestsBase {
public:
    static QString Uri() { return TypeName<Self>(); }

    static auto Request(QString data = {}) { return Adapters::Request(Uri(), std::move(data)); }
    static auto RequestRes(QString data = {}) { return Adapters::RequestRes(Uri(), std::move(data)); }
    static auto RequestSquad(QString data = {}) { return Adapters::RequestSquad(Uri(), std::move(data)); }
    static auto RequestJson(QString data = {}) { return Adapters::RequestJson(Uri(), std::move(data)); }

    template <class T>
    static auto RequestAs(QString data = {})
    {
        return Adapters::RequestAs<T>(Uri(), std::move(data));
    }
};
