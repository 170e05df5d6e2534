#include "server/content/HeldConfiguration.h"

#include "server/HandlerTable.h"

/// The day of the configuration that the account's game fetched last, and the moment.
struct FetchedConfiguration {
    int day = -1;
    /// Nothing before the first.
    std::int64_t at = 0;
};
BOOST_DESCRIBE_STRUCT(FetchedConfiguration, (), (day, at))

void HeldConfiguration::NoteSent(Call& call)
{
    if (!call.IsRegistered())
        return;
    auto& fetched = call.Document<FetchedConfiguration>();
    fetched.day = Content::DayOf(call.now);
    fetched.at = call.now.ticks;
}

bool HeldConfiguration::WasFetchedBefore(Call& call, DateTime moment)
{
    const std::int64_t at = call.Document<FetchedConfiguration>().at;
    return at != 0 && at < moment.ticks;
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
