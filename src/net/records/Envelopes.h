#pragma once

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>

/// What the game posts to the server, as deflated JSON. The sender names the request and gives its payload; the
/// transport fills in the rest.
struct RequestStruct {
    QString uri;
    QString data;
    QString deviceId;
    QString userToken;
    QString apiToken;
    QString ipAddress;
    QString clientVersion;
    QString marketType;
};
BOOST_DESCRIBE_STRUCT(RequestStruct, (),
                      (uri, data, deviceId, userToken, apiToken, ipAddress, clientVersion, marketType))

/// What the server answers. `error` is a message for the user.
struct ResponseStruct {
    /// The code of a reply in which the server declines the request and has kept nothing of it.
    static constexpr std::int16_t RefusedCode = 400;

    std::int16_t code = 0;
    QString error;
    QString data;
    QString uri;

    /// Whatever `data` holds, a reply with an error is a failure.
    bool IsFailure() const { return !error.isEmpty(); }
    /// The server's own no, as against a failure on the way or in the server.
    bool IsRefusal() const { return IsFailure() && code == RefusedCode; }
};
BOOST_DESCRIBE_STRUCT(ResponseStruct, (), (code, error, data, uri))

/// The header by which either side says that its body is compressed, and how.
inline constexpr char CompressionHeader[] = "X-Content-Compressed";

/// The header that carries a request's one key, the same on every attempt, so that the server does a change once.
inline constexpr char IdempotencyHeader[] = "Idempotency-Key";

/// The header by which the server marks a reply that it kept from the first time the request came under its key. What
/// it tells of the account may be older than what the game has seen since.
inline constexpr char ReplayedHeader[] = "Idempotent-Replayed";
