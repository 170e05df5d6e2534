/*
 * Turns a request into JSON and then deflated bytes, and a reply back again, inflating it only
 * when its header says so.
 */
#include "net/transport/EnvelopeCodec.h"

#include "engine/codec/DeflateCompressor.h"
#include "engine/json/Json.h"

QByteArray DeflateCompressorWrapper::Compress(const QString& input) const
{
    return DeflateCompressor::CompressString(input);
}

QString DeflateCompressorWrapper::Decompress(const QByteArray& bytes) const
{
    return DeflateCompressor::DecompressBytes(bytes);
}

QByteArray JsonRequestSerializer::Serialize(const RequestStruct& request) const
{
    return _compressor.Compress(Json::Write(request));
}

ResponseStruct JsonResponseParser::Parse(const QByteArray& responseData, const QByteArray& encodingHeader) const
{
    // Only case is ignored: "Deflate" matches, while an empty header makes the body plain UTF-8.
    const bool isCompressed = encodingHeader.toLower() == _compressor.EncodingName();
    try {
        return Json::Read<ResponseStruct>(isCompressed ? _compressor.Decompress(responseData)
                                                       : QString::fromUtf8(responseData));
    } catch (const Error& error) {
        // Rethrown after logging, so that HClientV3 counts an unreadable reply as a failed attempt
        // and may try again.
        _logger.Error("Failed parsing response", error);
        throw;
    }
}
