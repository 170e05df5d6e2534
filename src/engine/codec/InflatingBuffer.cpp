/*
 * Serves inflated text to a standard stream one chunk at a time: when the reader has used up the
 * chunk, underflow inflates the next over it.
 */
#include "engine/codec/InflatingBuffer.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int RawWindowBits = -15;

} // namespace

InflatingBuffer::InflatingBuffer(QByteArray compressed, qsizetype maxSize)
    : _compressed(std::move(compressed)), _stream(std::make_unique<z_stream_s>()), _bytesLeft(maxSize)
{
    // zlib reads straight from the member array, which must stay unchanged while the stream lives.
    _stream->next_in = reinterpret_cast<const Bytef*>(_compressed.constData());
    _stream->avail_in = static_cast<uInt>(_compressed.size());
    _isBroken = inflateInit2(_stream.get(), RawWindowBits) != Z_OK;
}

InflatingBuffer::~InflatingBuffer()
{
    inflateEnd(_stream.get());
}

InflatingBuffer::int_type InflatingBuffer::underflow()
{
    // Loops because a round may take input without producing any output.
    while (!_isEnded && !_isBroken) {
        _stream->next_out = reinterpret_cast<Bytef*>(_chunk.data());
        _stream->avail_out = ChunkSize;
        const int status = inflate(_stream.get(), Z_NO_FLUSH);
        const auto produced = static_cast<qsizetype>(ChunkSize - _stream->avail_out);
        _bytesLeft -= produced;
        _isEnded = status == Z_STREAM_END && _bytesLeft >= 0;
        // A chunk that crosses the cap is dropped whole: with a cap of 20000, the first 16384
        // bytes are served, and a full second chunk ends the text.
        _isBroken = (status != Z_OK && status != Z_STREAM_END) || _bytesLeft < 0;
        if (produced > 0 && !_isBroken) {
            setg(_chunk.data(), _chunk.data(), _chunk.data() + produced);
            return traits_type::to_int_type(_chunk[0]);
        }
    }
    return traits_type::eof();
}
