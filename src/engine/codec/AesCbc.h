#pragma once

#include <QByteArray>

/// AES in CBC mode with PKCS#7 padding, under a key of 16, 24 or 32 bytes. Every failure is an Error.
namespace AesCbc {

inline constexpr int BlockSize = 16;

QByteArray Encrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
QByteArray Decrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);
QByteArray RandomIv();

} // namespace AesCbc
