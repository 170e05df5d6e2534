#include "engine/http/Http.h"

#include "engine/tasks/Wait.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>

namespace {

constexpr qint64 MaxReplyBytes = 32 << 20;

QNetworkAccessManager& Network()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

std::unique_ptr<QNetworkReply> Begin(const HttpRequest& request)
{
    QNetworkRequest wire(QUrl(request.url));
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);
    if (request.body.isEmpty())
        return std::unique_ptr<QNetworkReply>(Network().get(wire));

    // Qt would otherwise call the body a form, with a warning.
    wire.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    return std::unique_ptr<QNetworkReply>(Network().post(wire, request.body));
}

HttpReply Finish(QNetworkReply& wire)
{
    if (wire.bytesAvailable() > MaxReplyBytes)
        return {.error = "The reply is too large"};
    if (!wire.isFinished())
        return {.error = "Request timeout"};
    if (wire.error() != QNetworkReply::NoError)
        return {.error = wire.errorString()};

    HttpReply reply{.body = wire.readAll()};
    for (const auto& [name, value] : wire.rawHeaderPairs())
        reply.headers.insert(name.toLower(), value);
    return reply;
}

} // namespace

Task<HttpReply> Http::Send(HttpRequest request, std::stop_token token)
{
    const QString scheme = QUrl(request.url).scheme();
    if (scheme != "http" && scheme != "https")
        co_return HttpReply{.error = "Not an http or https address"};

    // Destroying the reply aborts an exchange that is still on the wire.
    const auto wire = Begin(request);
    const double deadline = FrameLoop::Time() + request.timeoutSeconds;
    co_await WaitUntil(
        [&] { return wire->isFinished() || wire->bytesAvailable() > MaxReplyBytes || FrameLoop::Time() >= deadline; },
        token);
    co_return Finish(*wire);
}

bool Http::IsNetworkReachable()
{
    static const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return !isKnown ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool Http::IsBusy()
{
    return std::ranges::any_of(Network().findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}
