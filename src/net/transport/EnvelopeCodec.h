#pragma once

#include "net/records/Envelopes.h"
#include "net/transport/ILogger.h"

#include <QByteArray>

// The pieces that turn a request into a body and a body into a reply.

class ICompressor {
public:
    virtual ~ICompressor() = default;

    virtual QByteArray Compress(const QString& input) const = 0;

    /// A null text when the bytes are not of this compression.
    virtual QString Decompress(const QByteArray& bytes) const = 0;

    /// How the HTTP headers name the compression.
    virtual QByteArray EncodingName() const = 0;
};

class IRequestSerializer {
public:
    virtual ~IRequestSerializer() = default;

    virtual QByteArray Serialize(const RequestStruct& request) const = 0;
};

class IResponseParser {
public:
    virtual ~IResponseParser() = default;

    /// Raises an Error for a body that holds no reply.
    virtual ResponseStruct Parse(const QByteArray& responseData, const QByteArray& encodingHeader) const = 0;
};

class DeflateCompressorWrapper final : public ICompressor {
public:
    QByteArray Compress(const QString& input) const override;
    QString Decompress(const QByteArray& bytes) const override;
    QByteArray EncodingName() const override { return "deflate"; }
};

class JsonRequestSerializer final : public IRequestSerializer {
public:
    explicit JsonRequestSerializer(const ICompressor& compressor) : _compressor(compressor) {}

    QByteArray Serialize(const RequestStruct& request) const override;

private:
    const ICompressor& _compressor;
};

class JsonResponseParser final : public IResponseParser {
public:
    JsonResponseParser(const ICompressor& compressor, const ILogger& logger) : _compressor(compressor), _logger(logger)
    {
    }

    ResponseStruct Parse(const QByteArray& responseData, const QByteArray& encodingHeader) const override;

private:
    const ICompressor& _compressor;
    const ILogger& _logger;
};
