#pragma once

#include <QByteArray>
#include <QString>

/// Enciphers text as a self-contained block: a random IV, then the ciphertext. Every failure is an Error.
namespace AesCrypto {

QByteArray Encrypt(const QString& plainText, const QString& base64Key);
QString Decrypt(const QByteArray& cipher, const QString& base64Key);

/// The same text as UTF-8, which spares a parser two conversions.
QByteArray DecryptUtf8(const QByteArray& cipher, const QString& base64Key);

} // namespace AesCrypto
