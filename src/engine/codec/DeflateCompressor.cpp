/*
 * Compresses and inflates whole byte arrays through one shared loop, Pump. The V2 functions set up
 * the zlib stream and release it, and the text functions wrap them and turn an Error into a null
 * result.
 */
#include "engine/codec/DeflateCompressor.h"

#include "engine/base/Error.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// The minus sign tells zlib to leave out header and checksum; 15 stands for a window of 2^15 =
// 32768 bytes.
constexpr int RawWindowBits = -15;
constexpr int MemoryLevel = 8;
constexpr int ChunkSize = 16 * 1024;

/// Feeds the whole input to zlib's `deflate` or `inflate`.
QByteArray Pump(z_stream& stream, decltype(deflate) step, int flush, const QByteArray& input, qsizetype maxSize)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());

    QByteArray output;
    // Each round offers a fresh chunk of room, and only the end of the stream finishes the loop.
    // Input that is cut short cannot spin here: once zlib can make no progress it returns
    // Z_BUF_ERROR, which raises.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[ChunkSize];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END)
            throw Error("The data is not a whole deflate stream");
        output.append(chunk, ChunkSize - stream.avail_out);
        // Checked after each chunk, so the output passes the cap by at most one chunk. With a cap
        // of 20000, a first chunk of 16384 passes and a full second one raises.
        if (output.size() > maxSize)
            throw Error("The data inflates beyond the size limit");
    }
    return output;
}

} // namespace

QByteArray DeflateCompressor::CompressString(const QString& uncompressedString)
{
    try {
        return CompressBytesV2(uncompressedString.toUtf8());
    } catch (const Error&) {
        // Callers cannot tell a failure from empty input, as both give null.
        return {};
    }
}

QString DeflateCompressor::DecompressBytes(const QByteArray& compressedBytes, qsizetype maxSize)
{
    try {
        return QString::fromUtf8(DecompressBytesV2(compressedBytes, maxSize));
    } catch (const Error&) {
        return {};
    }
}

QByteArray DeflateCompressor::CompressBytesV2(const QByteArray& uncompressedBytes)
{
    if (uncompressedBytes.isEmpty())
        return {};
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw Error("The compressor did not start");
    // Set up only after a successful start, and it also runs when Pump raises, so zlib's memory is
    // not leaked.
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });
    // The whole input is there at once, so Z_FINISH is right from the first call. The output needs
    // no cap.
    return Pump(stream, deflate, Z_FINISH, uncompressedBytes, std::numeric_limits<qsizetype>::max());
}

QByteArray DeflateCompressor::DecompressBytesV2(const QByteArray& compressedBytes, qsizetype maxSize)
{
    if (compressedBytes.isEmpty())
        return {};
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK)
        throw Error("The decompressor did not start");
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    return Pump(stream, inflate, Z_NO_FLUSH, compressedBytes, maxSize);
}
