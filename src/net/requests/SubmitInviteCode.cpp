/*
 * Sends the code as bare text and reads the wallet from the reply with PlainJson. An unreadable
 * reply is also logged before the user sees the toast.
 */
#include "net/requests/SubmitInviteCode.h"

#include "net/requests/Adapters.h"
#include "net/requests/SubmitLogs.h"

Task<std::optional<ResourceCollection>> SubmitInviteCode::Request(QString code)
{
    const auto text = co_await Adapters::RequestJson(RequestKind::AddsOrSpends, "SubmitInviteCode", code);
    if (!text)
        co_return std::nullopt;

    Task<> report;
    try {
        if (const auto wallet = PlainJson::ReadOptional<ResourceCollection>(*text))
            co_return wallet;
    } catch (const JsonError& error) {
        report = SubmitLogs::Request("Failed to deserialize ResourceCollection: " + error.Message());
    }
    co_await report;
    // Reached both after a JsonError and when ReadOptional gives nothing; just the former has
    // filled `report`. A failure in RequestJson has returned earlier, so there is no second toast.
    Adapters::ShowNoDataError();
    co_return std::nullopt;
}
