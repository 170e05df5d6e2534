#include "server/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t NetworkBytes = 8;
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

std::optional<QString> Normalised(const std::string& text)
{
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return Written(v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1)
        return std::nullopt;
    if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), v6.s6_addr)) {
        std::memcpy(&v4, v6.s6_addr + MappedPrefix.size(), sizeof v4);
        return Written(v4);
    }
    std::fill(v6.s6_addr + NetworkBytes, std::end(v6.s6_addr), 0);
    char network[INET6_ADDRSTRLEN] = {};
    return QString::fromLatin1(inet_ntop(AF_INET6, &v6, network, sizeof network)) + "/64";
}

} // namespace

QString ClientAddress::Of(const std::string& connection, const std::optional<std::string>& forwardedFor)
{
    if (forwardedFor) {
        const auto comma = forwardedFor->rfind(',');
        const std::string last = comma == std::string::npos ? *forwardedFor : forwardedFor->substr(comma + 1);
        if (const auto address = Normalised(Trimmed(last)))
            return *address;
    }
    return Normalised(connection).value_or(QString::fromStdString(connection));
}
