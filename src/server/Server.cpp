/*
 * Turns a request into one reply: HandleBody inflates and parses it, Dispatch checks it and runs
 * its handler, and Answer makes a reply of what was thrown. The token, device id, key and uri are
 * checked before the mutex is taken, so a request that fails there waits for nobody. One
 * transaction under the mutex then covers the search for a kept reply, the handler, the saved
 * changes and the keeping of the new reply.
 */
#include "server/Server.h"

#include "engine/codec/InflatingBuffer.h"
#include "net/records/RequestDigest.h"
#include "server/WireLimits.h"
#include "server/handlers/Handlers.h"

#include <QCryptographicHash>

#include <istream>

#include <openssl/crypto.h>

namespace {

constexpr qsizetype MaxRequestBytes = 4 << 20;
constexpr qsizetype MaxDeviceIdLength = 128;
constexpr std::int16_t AnsweredCode = 200;
constexpr std::int16_t RefusedCode = ResponseStruct::RefusedCode;
constexpr std::int16_t FailedCode = 500;

/// Takes the same time wherever the two differ.
bool IsSameSecret(const QString& left, const QString& right)
{
    // Both hashes are 32 bytes long, so the comparison below fits secrets of any length.
    const QByteArray leftHash = QCryptographicHash::hash(left.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray rightHash = QCryptographicHash::hash(right.toUtf8(), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(leftHash.constData(), rightHash.constData(), leftHash.size()) == 0;
}

// Returns for Anyone before the caller's account is needed. A restricted account may still read,
// and the restriction is over once RestrictedTime equals now.
void CheckAccess(Call& call, Access access)
{
    if (access == Access::Anyone)
        return;
    const bool isRestricted = call.Caller().user->RestrictedTime > call.now;
    Require(access == Access::Read || !isRestricted, "حساب کاربری شما محدود شده است.");
}

} // namespace

Server::Server(const ServerSettings& settings)
    : _apiToken(settings.apiToken),
      _quotas(settings.quotas),
      _store(settings.dataFolder),
      _content(settings.contentFolder, settings.publicAddress),
      _keptReplies(_store)
{
    AddAllHandlers(_handlers);
    Transact({}, [this](Call& call) { _handlers.OnStart.Raise(call); });
}

Server::Answered Server::Answer(const RequestStruct& request, const std::optional<QString>& key,
                                const QString& clientAddress)
{
    try {
        return Dispatch(request, key, clientAddress);
    } catch (const Refusal& refusal) {
        return {{.code = RefusedCode, .error = refusal.Message(), .uri = request.uri}};
    } catch (const std::exception& error) {
        qWarning("%s failed: %s", qUtf8Printable(request.uri), error.what());
        return {{.code = FailedCode, .error = "مشکلی در سرور پیش آمد. لطفاً دوباره تلاش کنید.", .uri = request.uri}};
    }
}

Server::Answered Server::HandleBody(const QByteArray& body, const std::optional<QString>& key,
                                    const QString& clientAddress)
{
    RequestStruct request;
    try {
        // Inflated only as far as it is read, so that an envelope of too many values is refused at the first of them.
        InflatingBuffer inflated(body, MaxRequestBytes);
        std::istream json(&inflated);
        request = Json::From<RequestStruct>(JsonValue::Parse(json, WireLimits::EnvelopeValues));
        Require(inflated.IsWhole());
    } catch (const Error&) {
        return {{.code = RefusedCode, .error = InvalidRequest}};
    }
    return Answer(request, key, clientAddress);
}

void Server::Transact(const RequestStruct& request, const std::function<void(Call&)>& work)
{
    const std::lock_guard lock(_mutex);
    Database::Transaction transaction(_store);
    Call call(request, _handlers, _store, _content, _quotas);
    work(call);
    call.SaveChanges();
    transaction.Commit();
}

Server::Answered Server::Dispatch(const RequestStruct& request, const std::optional<QString>& given,
                                  const QString& clientAddress)
{
    Require(IsSameSecret(request.apiToken, _apiToken), "این نسخه از بازی اجازه اتصال به سرور را ندارد.");
    Require(!request.deviceId.isEmpty() && request.deviceId.size() <= MaxDeviceIdLength);
    std::optional<QString> key;
    // A key without a canonical form is refused, not ignored: without a key, a retry would be
    // carried out a second time.
    if (given)
        key = Required(KeptReplies::Canonical(*given));
    const HandlerTable::Entry& entry =
        Required(_handlers.Find(request.uri), "سرور این درخواست را نمی‌شناسد.");
    const QByteArray digest = RequestDigest(request);
    const bool isKept = key && entry.replay == Replay::Kept;

    // Declared before the transaction, so it is released only after the transaction has ended, on
    // a throw as well.
    const std::lock_guard lock(_mutex);
    Database::Transaction transaction(_store);
    Call call(request, _handlers, _store, _content, _quotas, clientAddress);
    if (const auto caller = _store.IdOfDevice(request.deviceId); isKept && caller) {
        // The digest check refuses the same key with a different request, which would otherwise
        // get the first one's reply. A replay returns without running the handler or committing.
        if (const auto kept = _keptReplies.Find(*caller, *key, call.now)) {
            Require(kept->digest == digest);
            return {kept->reply, true};
        }
    }

    // Taken before the handler runs and compared only after SaveChanges, so that what the call
    // saves at the end is counted too.
    const std::int64_t changesBefore = _store.TotalChanges();
    const ResponseStruct reply = Run(call, entry);
    call.SaveChanges();
    // A request that changed nothing may simply be done again. Registration and recovery make the device's account
    // only now.
    const auto owner = _store.IdOfDevice(request.deviceId);
    // A device that registers under a key has no caller above but has an owner here, so its retry
    // finds the account and the kept reply.
    if (isKept && owner && _store.TotalChanges() != changesBefore)
        _keptReplies.Keep(*owner, *key, {digest, reply}, call.now);
    transaction.Commit();
    return {reply};
}

ResponseStruct Server::Run(Call& call, const HandlerTable::Entry& entry)
{
    CheckAccess(call, entry.access);
    // Caught here and not in Answer, so that Dispatch goes on to save and commit. The refusal can
    // then be kept as a reply too, and a retry under its key is not counted twice.
    try {
        return {.code = AnsweredCode, .data = entry.handler(call), .uri = call.request.uri};
    } catch (const CountedRefusal& counted) {
        // Kept with what it counted, unlike any other refusal.
        return {.code = RefusedCode, .error = counted.Message(), .uri = call.request.uri};
    }
}
