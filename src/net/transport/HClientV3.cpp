#include "net/transport/HClientV3.h"

#include "core/Hooks.h"
#include "core/config/GameValues.h"
#include "engine/http/Http.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/text/Markup.h"
#include "net/PaymentManager.h"
#include "net/records/RequestDigest.h"
#include "net/transport/ExponentialBackoff.h"

#include <QScopeGuard>
#include <QUuid>

#include <algorithm>

namespace {

constexpr float BaseBackoff = 0.6f;
constexpr float MaxBackoff = 10;
constexpr int DefaultTimeoutSeconds = 15;
/// The code of a reply that the server never gave.
constexpr std::int16_t MadeUpCode = -1;

ResponseStruct ErrorResponse(QString message)
{
    if (message.isEmpty())
        message = "مشکلی پیش آمده است.";
    Hooks::OnErrorToast.Raise(message);
    return {.code = MadeUpCode, .error = message};
}

ResponseStruct GiveUp(const QString& message)
{
    Hooks::OnBusy.Raise(false);
    return ErrorResponse(message);
}

} // namespace

HClientV3::HClientV3() : _logger(Platform::Setting("network_log") != "off", "[HClientV3]") {}

Task<ResponseStruct> HClientV3::SendAsync(RequestStruct request, RequestKind kind, std::stop_token ct)
{
    if (request.uri.isEmpty())
        co_return ErrorResponse("درخواست نامعتبر است - کد 0");
    ApplyConfiguration();
    CompleteEnvelope(request);
    ++_sending;
    const auto sent = qScopeGuard([this] { --_sending; });

    // Made once for the request, and the same on every attempt.
    const Unanswered asked = KeyFor(request, kind);
    const Exchange outcome = co_await Attempt(request, asked.key, ct);
    Remember(request, kind, asked, outcome.response);
    if (outcome.isReplayed) {
        if (asked.putBack)
            asked.putBack();
        OnReplayed.Raise();
    }
    co_return outcome.response;
}

Task<HClientV3::Exchange> HClientV3::Attempt(RequestStruct request, QString key, std::stop_token ct)
{
    // The count is read afresh each time round: another request may lower it from the configuration while this one
    // waits, and then the loop ends without another attempt.
    int attempt = 0;
    while (attempt < _maxRetries + 1) {
        ++attempt;
        if (_circuit.IsOpen())
            co_return {GiveUp("مشکلی در ارتباط با سرور وجود دارد. لطفاً لحظاتی بعد دوباره تلاش کنید.")};
        if (!Http::IsNetworkReachable())
            co_return {GiveUp("اتصال اینترنت برقرار نیست.")};

        try {
            co_return Accept(co_await SendSingleAsync(request, key, ct));
        } catch (const OperationCanceled&) {
            co_return {GiveUp("درخواست توسط کاربر لغو شد.")};
        } catch (const Error&) {
            _circuit.OnFailure();
        }

        if (attempt > _maxRetries)
            co_return {GiveUp("ارتباط با سرور برقرار نشد.")};
        // The overlay stays through the wait, so that the tap is seen to be answered. Should the wait be cancelled,
        // nothing else would hide it.
        try {
            co_await ExponentialBackoff::Delay(attempt, BaseBackoff, MaxBackoff, ct);
        } catch (const OperationCanceled&) {
            Hooks::OnBusy.Raise(false);
            throw;
        }
    }
    co_return {GiveUp("درخواست ذخیره شد و در زمان مناسب ارسال خواهد شد.")};
}

HClientV3::Unanswered HClientV3::KeyFor(const RequestStruct& request, RequestKind kind)
{
    const double now = FrameLoop::RealTime();
    _unanswered.removeIf([now](const auto& entry) { return now - entry.value().since >= KeyLifeSeconds; });
    if (kind != RequestKind::AddsOrSpends)
        return {QUuid::createUuid().toString(QUuid::WithoutBraces), now, {}};
    const auto found = _unanswered.constFind(RequestDigest(request));
    if (found != _unanswered.cend())
        return *found;
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), now, TakeAccount ? TakeAccount() : PutBack()};
}

void HClientV3::Remember(const RequestStruct& request, RequestKind kind, const Unanswered& sent,
                         const ResponseStruct& outcome)
{
    if (kind != RequestKind::AddsOrSpends)
        return;
    const QByteArray digest = RequestDigest(request);
    if (outcome.code != MadeUpCode)
        _unanswered.remove(digest);
    else if (!_unanswered.contains(digest))
        _unanswered.insert(digest, {sent.key, FrameLoop::RealTime(), sent.putBack});
}

void HClientV3::ApplyConfiguration()
{
    // The configured address counts only while no retry count is configured, and only when it is a secure one. A
    // negative count would send nothing at all, so it counts as none.
    if (GameValues::Get().maxRetry != 0)
        _maxRetries = std::max(0, GameValues::Get().maxRetry);
    else
        _baseUrl = GameValues::Get().finalAddress;
    if (!_baseUrl.startsWith("https://"))
        _baseUrl = BaseUrl();
}

void HClientV3::CompleteEnvelope(RequestStruct& request) const
{
    if (request.deviceId.isNull())
        request.deviceId = Platform::DeviceId();
    request.apiToken = Platform::Setting("api_token");
    request.clientVersion = Platform::AppVersion();
    request.marketType = EnumName(PaymentManager::PayType());
}

Task<HClientV3::Exchange> HClientV3::SendSingleAsync(RequestStruct request, QString key, std::stop_token ct)
{
    const HttpRequest post{
        .url = _baseUrl,
        .body = _serializer.Serialize(request),
        .headers = {{"Content-Encoding", _compressor.EncodingName()},
                    {CompressionHeader, _compressor.EncodingName()},
                    {"Accept", "application/json"},
                    {IdempotencyHeader, key.toLatin1()}},
        .timeoutSeconds = GameValues::Get().timeout > 0 ? GameValues::Get().timeout : DefaultTimeoutSeconds,
    };
    _logger.Log(QString("ارسال → %1 (سایز: %2 بایت)").arg(request.uri).arg(post.body.size()));

    Hooks::OnBusy.Raise(true);
    const HttpReply reply = co_await Http::Send(post, ct);
    // After a failed exchange the overlay stays, until the next attempt or the reply that gives up.
    if (!reply.error.isEmpty())
        throw TransportException(reply.error);
    Hooks::OnBusy.Raise(false);

    _logger.Log(QString("دریافت → %1 (سایز: %2 بایت)").arg(request.uri).arg(reply.body.size()));
    const auto header = [&](const char* name) { return reply.headers.value(QByteArray(name).toLower()); };
    co_return {_parser.Parse(reply.body, header(CompressionHeader)), header(ReplayedHeader) == "true"};
}

HClientV3::Exchange HClientV3::Accept(Exchange exchange)
{
    ++_answered;
    if (exchange.response.IsFailure())
        Hooks::OnErrorToast.Raise(Markup::Escape(exchange.response.error));
    else
        _circuit.OnSuccess();
    return exchange;
}
