#pragma once

#include <QByteArray>
#include <QString>

/// Raw deflate (RFC 1951), with no header or checksum. Empty input gives a null result.
namespace DeflateCompressor {

/// A stream that inflates to more than its cap counts as invalid.
inline constexpr qsizetype DefaultMaxSize = 16 * 1024 * 1024;

// These give a null result on any failure.
QByteArray CompressString(const QString& uncompressedString);
QString DecompressBytes(const QByteArray& compressedBytes, qsizetype maxSize = DefaultMaxSize);

// These raise an Error.
QByteArray CompressBytesV2(const QByteArray& uncompressedBytes);
QByteArray DecompressBytesV2(const QByteArray& compressedBytes, qsizetype maxSize = DefaultMaxSize);

} // namespace DeflateCompressor
