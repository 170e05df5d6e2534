#pragma once

#include "engine/scene/SceneSingleton.h"
#include "net/records/Envelopes.h"
#include "net/transport/CircuitBreaker.h"
#include "net/transport/ConnectionType.h"
#include "net/transport/EnvelopeCodec.h"
#include "net/transport/PrefixLogger.h"

#include <QHash>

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
    HClientV3();

    Task<ResponseStruct> SendAsync(RequestStruct request, std::stop_token ct = {});

private:
    static constexpr int FailureThreshold = 5;
    static constexpr double OpenSeconds = 2;

    QString BaseUrl() const { return AddressOf(_connectionType); }
    void ApplyConfiguration();
    void CompleteEnvelope(RequestStruct& request) const;
    Task<ResponseStruct> Attempt(RequestStruct request, QString key, std::stop_token ct);
    Task<ResponseStruct> SendSingleAsync(RequestStruct request, QString key, std::stop_token ct);
    ResponseStruct Accept(ResponseStruct response);
    QString KeyFor(const RequestStruct& request) const;
    void Remember(const RequestStruct& request, const QString& key, const ResponseStruct& outcome);

    ConnectionType _connectionType = ChosenConnectionType();
    int _maxRetries = 4;
    QString _baseUrl = BaseUrl();
    PrefixLogger _logger;
    DeflateCompressorWrapper _compressor;
    JsonRequestSerializer _serializer{_compressor};
    JsonResponseParser _parser{_compressor, _logger};
    CircuitBreaker _circuit{FailureThreshold, OpenSeconds};
    /// The keys of the requests that got no reply at all, by their digest: the server may have done them. The same
    /// request asked again takes the same key, and so is not done twice. Any reply from the server forgets them,
    /// because a kept reply would then be older than what the game shows.
    QHash<QByteArray, QString> _unanswered;
};
