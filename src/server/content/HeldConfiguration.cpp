#include "server/content/HeldConfiguration.h"

#include "server/HandlerTable.h"

/// The day of the configuration that the account's game fetched last, and the moment.
struct FetchedConfiguration {
    int day = -1;
    /// Nothing before the first.
    std::int64_t at = 0;
};
BOOST_DESCRIBE_STRUCT(FetchedConfiguration, (), (day, at))

namespace {

/// The new devices of a busy day, whose players may take their time over a club before they register it. Any device
/// may fetch the configuration, so the oldest go first.
constexpr int DevicesKept = 100'000;

} // namespace

void HeldConfiguration::Prepare(Call& call)
{
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS fetches_before_registration (
            device_id TEXT PRIMARY KEY, day INTEGER NOT NULL, at INTEGER NOT NULL)
    )");
}

void HeldConfiguration::NoteSent(Call& call)
{
    const FetchedConfiguration now{.day = Content::DayOf(call.now), .at = call.now.ticks};
    if (call.IsRegistered()) {
        call.Document<FetchedConfiguration>() = now;
        return;
    }
    call.store.Execute("INSERT OR REPLACE INTO fetches_before_registration VALUES (?, ?, ?)", call.request.deviceId,
                       now.day, now.at);
    call.store.Execute("DELETE FROM fetches_before_registration WHERE rowid <= last_insert_rowid() - ?", DevicesKept);
}

void HeldConfiguration::TakeDevicesFetch(Call& call, Account& account)
{
    const auto fetched = call.store.Query<int, std::int64_t>(
        "DELETE FROM fetches_before_registration WHERE device_id = ? RETURNING day, at", account.deviceId);
    if (!fetched.empty())
        call.Document<FetchedConfiguration>(account) = {std::get<0>(fetched.front()), std::get<1>(fetched.front())};
}

bool HeldConfiguration::WasFetchedBefore(Call& call, DateTime moment)
{
    const std::int64_t at = call.Document<FetchedConfiguration>().at;
    if (at == 0)
        return call.Caller().user->CreatAt <= moment;
    return at < moment.ticks;
}

const GameConfig& HeldConfiguration::Of(Call& call)
{
    const int fetched = call.Document<FetchedConfiguration>().day;
    if (fetched == Content::DayOf(call.now) - 1) {
        if (const GameConfig* yesterdays = call.content.ConfigOfDay(fetched))
            return *yesterdays;
    }
    return call.config;
}

HeldConfiguration::Scope::Scope(Call& call, const GameConfig& config) : _call(call), _isOther(&config != &call.config)
{
    if (_isOther)
        _call.handlers.OnConfigRead.Raise(config);
}

HeldConfiguration::Scope::~Scope()
{
    // The day's catalogues have been read before, and read the same again.
    if (_isOther)
        _call.handlers.OnConfigRead.Raise(_call.config);
}
