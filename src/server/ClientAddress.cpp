/*
 * Brings the spellings of an address to one text, so that equal clients compare equal as quota
 * keys. Of tries the forwarded entry first and then the connection, both through Normalised;
 * PrefixOf takes the result of Of and widens it.
 */
#include "server/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t NetworkBytes = 8;
constexpr std::size_t SiteBytes = 6;
/// The first twelve bytes of an IPv4 address written as an IPv6 one.
constexpr std::array<unsigned char, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

QString Written(const in_addr& v4)
{
    char text[INET_ADDRSTRLEN] = {};
    return QString::fromLatin1(inet_ntop(AF_INET, &v4, text, sizeof text));
}

/// The address's first bytes, written as the network that they make.
QString Network(in6_addr address, std::size_t bytes)
{
    constexpr int BitsInByte = 8;
    // Clears all bytes after the prefix, so that every address in the network gives the same text:
    // 8 bytes kept make a /64, 6 a /48.
    std::fill(address.s6_addr + bytes, std::end(address.s6_addr), 0);
    char network[INET6_ADDRSTRLEN] = {};
    return QString::fromLatin1(inet_ntop(AF_INET6, &address, network, sizeof network)) + '/' +
           QString::number(bytes * BitsInByte);
}

std::optional<QString> Normalised(const std::string& text)
{
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return Written(v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1)
        return std::nullopt;
    // Without this step all mapped IPv4 clients would share one network, as their first eight
    // bytes are all zero.
    if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), v6.s6_addr)) {
        // The last four bytes are the IPv4 address, already in the network byte order that in_addr
        // holds.
        std::memcpy(&v4, v6.s6_addr + MappedPrefix.size(), sizeof v4);
        return Written(v4);
    }
    return Network(v6, NetworkBytes);
}

} // namespace

QString ClientAddress::Of(const std::string& connection, const std::optional<std::string>& forwardedFor)
{
    if (forwardedFor) {
        // Without a comma the whole header is the one entry. An entry that does not parse falls
        // through to the connection.
        const auto comma = forwardedFor->rfind(',');
        const std::string last = comma == std::string::npos ? *forwardedFor : forwardedFor->substr(comma + 1);
        if (const auto address = Normalised(Trimmed(last)))
            return *address;
    }
    return Normalised(connection).value_or(QString::fromStdString(connection));
}

QString ClientAddress::PrefixOf(const QString& address)
{
    in6_addr v6{};
    // The "/64" is cut off first, since inet_pton accepts no prefix length. An IPv4 address fails
    // to parse as IPv6 and is returned unchanged.
    if (inet_pton(AF_INET6, address.section('/', 0, 0).toLatin1().constData(), &v6) != 1)
        return address;
    return Network(v6, SiteBytes);
}
