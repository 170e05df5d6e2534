#pragma once

#include "net/records/Envelopes.h"

#include <QByteArray>
#include <QUrl>

/// Talks to the server below the game's transport, on connections of the caller's own, from any thread.
namespace RawHttp {

/// What `Post` returns when no whole reply came.
inline const ResponseStruct Unanswered{.code = -1, .error = "no reply"};

/// Where a request comes from: the loopback address that its connection starts at, what it claims to come from in
/// X-Forwarded-For, if anything, and the address that a test's proxy of claimed clients takes it to come from.
struct Origin {
    QString local;
    QByteArray forwardedFor;
    QByteArray client;
};

/// One POST of a deflated envelope, blocking, as a phone on another thread would send it. Each wait for the server is
/// at most `waitMilliseconds`.
ResponseStruct Post(const QUrl& address, const QByteArray& body, const Origin& origin = {},
                    int waitMilliseconds = 30'000);

/// The deflated envelope of a request, as the game sends it.
QByteArray Envelope(const QString& uri, const QString& data, const QString& deviceId);

/// An envelope of GetCurrentTime padded with that many numbers, which deflates to a few kilobytes.
QByteArray EnvelopeWithNumbers(int count);

/// A connection that sends whatever bytes it is given, as a careless or hostile client would.
class Connection {
public:
    explicit Connection(const QUrl& address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False once the server has closed the connection, or has stopped reading for a few seconds.
    bool Send(const QByteArray& bytes);

    /// Whether the server has closed it. What it answered is read and dropped.
    bool IsClosed();

private:
    int _socket;
};

} // namespace RawHttp
