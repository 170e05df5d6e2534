#pragma once

#include <QString>

#include <boost/describe/enum.hpp>

/// The built-in servers. `Direct` is `Main` reached without its usual host name.
BOOST_DEFINE_ENUM_CLASS(ConnectionType, Local, Test, Main, Direct)

/// The setting "server": `Local` when there is none, and `Direct` for a name that is no member.
ConnectionType ChosenConnectionType();

/// The setting "address", or else the server's built-in address.
QString AddressOf(ConnectionType connectionType);
