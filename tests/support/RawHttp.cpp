/*
 * Speaks HTTP over plain sockets, so that a test controls the source address, the headers and the
 * exact bytes. Post sends one whole request, usually with a body from one of the envelope
 * builders, and turns a failed exchange into Unanswered. Connection works one level lower, on a
 * POSIX socket that sends any bytes and can tell whether the other end has hung up.
 */
#include "support/RawHttp.h"

#include "engine/codec/DeflateCompressor.h"
#include "engine/json/Json.h"
#include "support/TestServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A send that the server does not take in this time counts as refused, so that a test always ends.
constexpr timeval SendPatience{.tv_sec = 5, .tv_usec = 0};

} // namespace

ResponseStruct RawHttp::Post(const QUrl& address, const QByteArray& body, const Origin& origin, int waitMilliseconds)
{
    QTcpSocket socket;
    // Only the address is bound; the system picks the port.
    if (!origin.local.isEmpty() && !socket.bind(QHostAddress(origin.local)))
        throw Error("Cannot send from " + origin.local);
    socket.connectToHost(address.host(), static_cast<quint16>(address.port()));
    if (!socket.waitForConnected(waitMilliseconds))
        return Unanswered;
    const auto header = [](const char* name, const QByteArray& value) {
        // A null value leaves the header out, while an empty one that is not null still sends it
        // without a value.
        return value.isNull() ? QByteArray() : name + (": " + value) + "\r\n";
    };
    const QByteArray forwarded =
        header("X-Forwarded-For", origin.forwardedFor) + header("X-Client-Address", origin.client);
    socket.write("POST / HTTP/1.1\r\nHost: " + address.host().toUtf8() +
                 "\r\nContent-Encoding: deflate\r\nX-Content-Compressed: deflate\r\nConnection: close\r\n" + forwarded +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // The request asks for the connection to be closed, so the close marks the end of the reply.
    // The limit applies to each wait, and a reply that trickles in can take longer in total.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(waitMilliseconds)) {
    }
    const QByteArray reply = socket.readAll();
    const QByteArray content = reply.mid(reply.indexOf("\r\n\r\n") + 4);
    // Lower-cased first, because the case of header names carries no meaning in HTTP.
    const bool isDeflated = reply.toLower().contains("x-content-compressed: deflate");
    try {
        return Json::Read<ResponseStruct>(isDeflated ? DeflateCompressor::DecompressBytes(content) : content);
    } catch (const Error&) {
        return Unanswered; // The server went away in the middle, or never answered.
    }
}

QByteArray RawHttp::Envelope(const QString& uri, const QString& data, const QString& deviceId)
{
    return DeflateCompressor::CompressString(
        Json::Write(RequestStruct{.uri = uri, .data = data, .deviceId = deviceId, .apiToken = TestServer::ApiToken}));
}

QByteArray RawHttp::EnvelopeWithNumbers(int count)
{
    // The first number is already here, so the loop adds one fewer: a count of 3 gives "0,0,0".
    // That is 2 * count - 1 bytes, which fits the reserved size.
    QByteArray numbers = "0";
    numbers.reserve(2 * count);
    for (int index = 1; index < count; ++index)
        numbers += ",0";
    return DeflateCompressor::CompressBytesV2(R"({"uri":"GetCurrentTime","deviceId":"phone","apiToken":")" +
                                              QByteArray(TestServer::ApiToken) + R"(","padding":[)" + numbers + "]}");
}

RawHttp::Connection::Connection(const QUrl& address) : _socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(static_cast<quint16>(address.port()))};
    // Takes a numeric IPv4 address, not a host name.
    inet_pton(AF_INET, address.host().toLatin1().constData(), &target.sin_addr);
    // Makes a blocked send fail after the time limit. It is set before connecting because Linux
    // applies it to connect as well.
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &SendPatience, sizeof SendPatience);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        throw Error("Cannot connect to " + address.toString());
}

RawHttp::Connection::~Connection()
{
    close(_socket);
}

bool RawHttp::Connection::Send(const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        // The kernel may take only part of the bytes, so the loop goes on from what was sent.
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test program.
        const ssize_t count = send(_socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

bool RawHttp::Connection::IsClosed()
{
    for (;;) {
        char dropped[4096];
        const ssize_t count = recv(_socket, dropped, sizeof dropped, MSG_DONTWAIT);
        if (count > 0)
            continue;
        // Zero is an orderly close. EAGAIN means that the connection is open with nothing to read,
        // and other errors, such as a reset, count as closed.
        return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}
