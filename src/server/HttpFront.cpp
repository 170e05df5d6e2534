#include "server/HttpFront.h"

#include "engine/assets/Pictures.h"
#include "engine/base/Files.h"
#include "engine/codec/DeflateCompressor.h"
#include "server/BoundedHttpServer.h"
#include "server/ClientAddress.h"
#include "server/Server.h"

#include <QScopeGuard>

namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 1 << 20;
/// The request line and the headers, beside the body.
constexpr std::size_t MaxHeadBytes = 64 << 10;
/// A phone on a slow network sends its request in well under this.
constexpr auto RequestTime = std::chrono::seconds(10);
constexpr time_t IdleSeconds = 5;
/// A slow client holds one of these until its time runs out, so there are many more than the processor has cores.
constexpr std::size_t ConnectionThreads = 128;
constexpr int WaitingConnections = 1024;
constexpr int NotFound = 404;

/// httplib would take a raw deflate body for a zlib one and refuse it, and would read one of no stated type as a form.
httplib::Server::HandlerResponse LeaveBodyAlone(const httplib::Request& request, httplib::Response&)
{
    auto& headers = const_cast<httplib::Request&>(request).headers;
    for (const char* name : {"Content-Encoding", "Content-Type", "Accept-Encoding"})
        headers.erase(name);
    return httplib::Server::HandlerResponse::Unhandled;
}

/// Absent, or the one value of the header; a request that repeats the header gets a value that no key has.
std::optional<QString> IdempotencyKey(const httplib::Request& request)
{
    switch (request.get_header_value_count(IdempotencyHeader)) {
    case 0:
        return std::nullopt;
    case 1:
        return QString::fromStdString(request.get_header_value(IdempotencyHeader));
    default:
        return QString();
    }
}

/// The last of the forwarded headers holds what the proxy added.
QString AddressOf(const httplib::Request& request)
{
    const std::size_t count = request.get_header_value_count(ClientAddress::ForwardedForHeader);
    if (count == 0)
        return ClientAddress::Of(request.remote_addr, std::nullopt);
    return ClientAddress::Of(request.remote_addr,
                             request.get_header_value(ClientAddress::ForwardedForHeader, count - 1));
}

void Answer(const Server::Answered& answered, httplib::Response& response)
{
    // Not Content-Encoding, which would make Qt inflate the body by itself.
    response.set_header(CompressionHeader, "deflate");
    if (answered.isReplayed)
        response.set_header(ReplayedHeader, "true");
    response.set_content(DeflateCompressor::CompressString(Json::Write(answered.reply)).toStdString(),
                         "application/octet-stream");
}

void SendPicture(const httplib::Request& request, httplib::Response& response)
{
    const QString file = Pictures::FileOf(QString::fromStdString(request.matches[1]));
    if (file.endsWith(".png"))
        response.set_content(Files::Read(file).toStdString(), "image/png");
    else
        response.status = NotFound;
}

} // namespace

HttpFront::HttpFront(int port)
    : _http(std::make_unique<BoundedHttpServer>(
          BoundedHttpServer::Limits{.requestBytes = MaxHeadBytes + MaxBodyBytes, .requestTime = RequestTime})),
      _port(port)
{
    _http->set_tcp_nodelay(true);
    _http->KeepEmptyHeader(IdempotencyHeader);
    _http->set_keep_alive_timeout(IdleSeconds);
    // The default would let a second server share the port unnoticed.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (port == 0)
        _port = _http->bind_to_any_port(Loopback);
    if (_port < 0 || (port != 0 && !_http->bind_to_port(Loopback, port)))
        throw Error(QString("Cannot listen on port %1").arg(port));
}

HttpFront::~HttpFront() = default;

Server::Answered HttpFront::Handle(Server& server, const httplib::Request& request)
{
    _reading.acquire();
    const auto release = qScopeGuard([&] { _reading.release(); });
    return server.HandleBody(QByteArray::fromStdString(request.body), IdempotencyKey(request), AddressOf(request));
}

QString HttpFront::Address() const
{
    return QString("http://%1:%2").arg(Loopback).arg(_port);
}

void HttpFront::Serve(Server& server)
{
    _http->new_task_queue = [] { return new httplib::ThreadPool(ConnectionThreads); };
    _http->set_payload_max_length(MaxBodyBytes);
    _http->set_pre_routing_handler(LeaveBodyAlone);
    _http->Post("/", [&](const httplib::Request& request, httplib::Response& response) {
        Answer(Handle(server, request), response);
    });
    _http->Get(R"(/pictures/(web/[\w-]{1,100})\.png)", SendPicture);
    _http->QueueConnections(WaitingConnections);
    _http->listen_after_bind();
}
