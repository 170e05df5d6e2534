/*
 * Picks a server from the settings and gives its address, with built-in values to fall back on.
 */
#include "net/transport/ConnectionType.h"

#include "engine/platform/Platform.h"
#include "engine/reflect/EnumParser.h"

namespace {

QString BuiltInAddress(ConnectionType connectionType)
{
    switch (connectionType) {
    case ConnectionType::Local:
        return "http://127.0.0.1:2099";
    case ConnectionType::Test:
        return "https://test.velquarin.example.org:2099";
    case ConnectionType::Main:
        return "https://api.velquarin.example.org:2090";
    case ConnectionType::Direct:
        // Leaves the switch for the final return, which also covers a value outside the enum.
        break;
    }
    return "https://direct.velquarin.example.org:2090";
}

} // namespace

ConnectionType ChosenConnectionType()
{
    return EnumParser<ConnectionType>::TryParse(Platform::Setting("server", "Local")).value_or(ConnectionType::Direct);
}

QString AddressOf(ConnectionType connectionType)
{
    // A configured address wins for every connection type, whichever server was chosen.
    return Platform::Setting("address", BuiltInAddress(connectionType));
}
