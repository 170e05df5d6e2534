/*
 * Plays the game's server on a local port and points the client to it through an environment
 * variable. Each complete request is recorded in `requests` and `keys`, and then either lost,
 * answered from the script for its uri, or passed to a real `Server` when a relay is set. Scripted
 * and relayed replies share one path back, where they can also be held back or dropped.
 */
#include "support/FakeServer.h"

#include "engine/json/Json.h"
#include "net/transport/EnvelopeCodec.h"
#include "server/Server.h"

#include <QTcpSocket>

namespace {

const QByteArray EndOfHead = "\r\n\r\n";
constexpr int GatewayTimeout = 504;

HttpHeaders ParseHeaders(const QByteArray& head)
{
    HttpHeaders headers;
    // The first line is the request line, not a header. Names are lower-cased so that lookups do
    // not depend on the client's spelling, and trimming removes the carriage return.
    for (const QByteArray& line : head.split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    return headers;
}

} // namespace

FakeServer::Reply FakeServer::Data(const QString& data)
{
    return {.body = Json::Write(ResponseStruct{.data = data}).toUtf8()};
}

FakeServer::Reply FakeServer::Refusal(const QString& error)
{
    return {.body = Json::Write(ResponseStruct{.error = error, .data = "done"}).toUtf8()};
}

FakeServer::FakeServer() : _formerAddress(qgetenv("VELQUARIN_ADDRESS"))
{
    // Without a port, the system picks a free one, so the address can be put together only after
    // this call.
    _listener.listen(QHostAddress::LocalHost);
    qputenv("VELQUARIN_ADDRESS", "http://127.0.0.1:" + QByteArray::number(_listener.serverPort()));
    QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _listener.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
    });
}

FakeServer::~FakeServer()
{
    // An address that was set but empty counts as unset here.
    if (_formerAddress.isEmpty())
        qunsetenv("VELQUARIN_ADDRESS");
    else
        qputenv("VELQUARIN_ADDRESS", _formerAddress);
}

QStringList FakeServer::Payloads(const QString& uri) const
{
    QStringList payloads;
    for (const RequestStruct& request : requests) {
        if (request.uri == uri)
            payloads << request.data;
    }
    return payloads;
}

void FakeServer::Serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket until the request is complete. If 300 of 500 body
    // bytes are in, the method returns, and the next readyRead sees all of them again from the
    // start.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = received.indexOf(EndOfHead);
    if (headSize < 0)
        return;
    lastHeaders = ParseHeaders(received.left(headSize));
    const QByteArray body = received.mid(headSize + EndOfHead.size());
    if (body.size() < lastHeaders.value("content-length").toInt())
        return;

    socket.readAll();
    requests.push_back(Json::Read<RequestStruct>(DeflateCompressorWrapper().Decompress(body)));
    keys.push_back(lastHeaders.value(QByteArray(IdempotencyHeader).toLower()));
    // Losing happens after recording, so a lost request still shows up in Payloads(). A count of 2
    // loses two requests; from 0 downwards they pass.
    if (_requestsToLose[requests.back().uri]-- > 0) {
        socket.abort();
        return;
    }
    const Reply reply = _relay ? Relay(requests.back()) : NextReply(requests.back().uri);
    // The connection stays open without an answer, so the client has to give up by itself.
    if (reply.isSilent)
        return;
    if (reply.isDropped) {
        socket.abort();
        return;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted";
    // Each header brings the line break before it, and `EndOfHead` closes the last one.
    if (!keepsAlive)
        head += "\r\nConnection: close";
    if (!reply.compression.isEmpty())
        head += "\r\n" + QByteArray(CompressionHeader) + ": " + reply.compression;
    if (reply.isReplayed)
        head += "\r\n" + QByteArray(ReplayedHeader) + ": true";
    socket.write(head + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + EndOfHead + reply.body);
    if (!keepsAlive)
        socket.disconnectFromHost();
}

FakeServer::Reply FakeServer::NextReply(const QString& uri)
{
    std::deque<Reply>& script = _scripts[uri];
    if (script.empty())
        return Data("done");
    // Copied, because pop_front() destroys the original. The last reply stays: a script of A and B
    // gives A, B, B and so on.
    const Reply reply = script.front();
    if (script.size() > 1)
        script.pop_front();
    return reply;
}

FakeServer::Reply FakeServer::Relay(const RequestStruct& request)
{
    const QByteArray& key = keys.back();
    // The key is null when the request had no such header, and the server is then told that there
    // is none.
    const Server::Answered answered =
        _relay->Answer(request, key.isNull() ? std::nullopt : std::optional(QString(key)));
    if (onServed)
        onServed(request);
    // The server has already carried out the request here, unlike one lost in Serve(), so a repeat
    // meets the work already done. A dropped reply does not use up the count of lost ones.
    if (_repliesToDrop[request.uri]-- > 0)
        return {.isDropped = true};
    if (_repliesToLose[request.uri]-- > 0)
        return {.status = GatewayTimeout};
    return {.body = Json::Write(answered.reply).toUtf8(), .isReplayed = answered.isReplayed};
}
