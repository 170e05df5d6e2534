#pragma once

#include "engine/reflect/TypeName.h"
#include "net/requests/Adapters.h"

/// The base of a request whose class name is its name on the wire, and which says what it does:
///
///     struct RequestToBuyStadium : UpdateRequestsBase<RequestToBuyStadium, RequestKind::AddsOrSpends> {};
///
///     if (const auto wallet = co_await RequestToBuyStadium::RequestRes(Json::Write(payload)))
///         DataManager_Resources::Sync(*wallet);
///
/// A failure needs no handling beyond that: the user has already seen its toast.
template <class Self, RequestKind Kind>
class UpdateRequestsBase {
public:
    /// For a caller that sends it through the transport itself, to read the whole reply.
    static constexpr RequestKind kind = Kind;

    static QString Uri() { return TypeName<Self>(); }

    static auto Request(QString data = {}) { return Adapters::Request(Kind, Uri(), std::move(data)); }
    static auto RequestRes(QString data = {}) { return Adapters::RequestRes(Kind, Uri(), std::move(data)); }
    static auto RequestSquad(QString data = {}) { return Adapters::RequestSquad(Kind, Uri(), std::move(data)); }
    static auto RequestJson(QString data = {}) { return Adapters::RequestJson(Kind, Uri(), std::move(data)); }

    template <class T>
    static auto RequestAs(QString data = {})
    {
        return Adapters::RequestAs<T>(Kind, Uri(), std::move(data));
    }
};
