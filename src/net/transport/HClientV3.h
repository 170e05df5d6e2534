#pragma once

#include "engine/scene/SceneSingleton.h"
#include "net/records/Envelopes.h"
#include "net/records/RequestDigest.h"
#include "net/transport/CircuitBreaker.h"
#include "net/transport/ConnectionType.h"
#include "net/transport/EnvelopeCodec.h"
#include "net/transport/PrefixLogger.h"
#include "net/transport/RequestKind.h"

#include <QHash>

#include <functional>

#include <stop_token>

/// An exchange that failed on the way: no connection, a time-out or an HTTP error status.
class TransportException : public Error {
public:
    using Error::Error;
};

/// The one way to the server. It retries, shows the busy overlay, and turns every failure into one red toast and a
/// reply with an `error`, so that callers only have to branch.
class HClientV3 : public SceneSingleton<HClientV3> {
public:
    /// Puts back what the game showed of the account at some moment.
    using PutBack = std::function<void()>;

    /// Bound by the owner of the account: what the game shows of it now, and a way to put that back. It is taken as
    /// a request that adds or spends is first sent, and put back just before the reply that the server kept for it
    /// reaches its caller, so that the caller shows what the reply would have shown the first time.
    static inline std::function<PutBack()> TakeAccount;

    /// The server answered from the reply that it kept when it first did the request. The caller applies that reply
    /// as usual, but what it says of the account may be older than what the game has seen since: a listener takes the
    /// account's current state. Raised just before the reply reaches its caller.
    static inline Event<> OnReplayed;

    /// How long the server keeps its replies, and so how long a request that got none keeps its key.
    static constexpr double KeyLifeSeconds = 24 * 60 * 60;

    HClientV3();

    Task<ResponseStruct> SendAsync(RequestStruct request, RequestKind kind, std::stop_token ct = {});

    /// Forgets the key of a request that got no reply, once what the server has told since shows whether it was
    /// done: asked again, it is a new request. For a request that turns something on or off, whose payload is the
    /// same both ways, this tells the player's next intent from the last.
    void Forget(const RequestStruct& request) { _unanswered.remove(RequestDigest(request)); }

    /// Whether no request is on its way: none on the wire, and none waiting to be tried again.
    bool IsIdle() const { return _sending == 0; }

    /// How many replies the server has given, refusals included. It grows whenever the line carries one.
    std::int64_t Answered() const { return _answered; }

private:
    static constexpr int FailureThreshold = 5;
    static constexpr double OpenSeconds = 2;

    /// A reply, and whether the server gave it from the one that it kept.
    struct Exchange {
        ResponseStruct response;
        bool isReplayed = false;
    };

    /// The key of a request, when it first got no reply at all, and for one that adds or spends, what the game
    /// showed of the account when it was first sent.
    struct Unanswered {
        QString key;
        double since = 0;
        PutBack putBack;
    };

    QString BaseUrl() const { return AddressOf(_connectionType); }
    void ApplyConfiguration();
    void CompleteEnvelope(RequestStruct& request) const;
    Task<Exchange> Attempt(RequestStruct request, QString key, std::stop_token ct);
    Task<Exchange> SendSingleAsync(RequestStruct request, QString key, std::stop_token ct);
    Exchange Accept(Exchange exchange);
    Unanswered KeyFor(const RequestStruct& request, RequestKind kind);
    void Remember(const RequestStruct& request, RequestKind kind, const Unanswered& sent,
                  const ResponseStruct& outcome);

    ConnectionType _connectionType = ChosenConnectionType();
    int _maxRetries = 4;
    QString _baseUrl = BaseUrl();
    PrefixLogger _logger;
    DeflateCompressorWrapper _compressor;
    JsonRequestSerializer _serializer{_compressor};
    JsonResponseParser _parser{_compressor, _logger};
    CircuitBreaker _circuit{FailureThreshold, OpenSeconds};
    /// The requests that add or spend and got no reply at all, by their digest: the server may have done them. The
    /// same request asked again takes the same key, and so is not done twice, whatever else was answered in between.
    /// A request forgets its key once it is answered itself, or when the server has forgotten the reply.
    QHash<QByteArray, Unanswered> _unanswered;
    int _sending = 0;
    std::int64_t _answered = 0;
};
