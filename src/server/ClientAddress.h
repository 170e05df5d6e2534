#pragma once

#include <QString>

#include <optional>
#include <string>

/// Where a request came from, as the server's quotas count it.
namespace ClientAddress {

/// The header in which the proxy in front passes the address that it saw, behind any that the client itself sent.
inline constexpr char ForwardedForHeader[] = "X-Forwarded-For";

/// The last entry of the forwarded header when it is an address, else the connection's own. An IPv4 address stands as
/// it is; an IPv6 address stands for its /64 network, all of which one subscriber is usually given.
QString Of(const std::string& connection, const std::optional<std::string>& forwardedFor);

/// The wider network that an address of `Of` belongs to: for IPv6 the /48 that a site is usually given, which holds
/// 65,536 networks of /64; an IPv4 address stands for itself.
QString PrefixOf(const QString& address);

} // namespace ClientAddress
