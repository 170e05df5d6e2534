/*
 * Enciphers text with AesCbc under a fixed IV, and logs any Error and returns a null result
 * instead of passing it on.
 */
#include "engine/codec/Rijndael.h"

#include "engine/base/Error.h"
#include "engine/codec/AesCbc.h"

namespace {

/// Part of the file format: existing saves are read with it.
const QByteArray Iv = "7351946208537164";

// Gives one byte for each UTF-16 unit, with '?' for anything beyond ASCII, so the key must have
// 16, 24 or 32 units.
QByteArray AsciiBytes(const QString& key)
{
    QByteArray bytes;
    for (const QChar letter : key)
        bytes += letter.unicode() < 0x80 ? letter.toLatin1() : '?';
    return bytes;
}

QByteArray TryTransform(decltype(AesCbc::Encrypt) transform, const QByteArray& input, const QString& key)
{
    try {
        // Empty input counts as a failure in both directions.
        if (input.isEmpty())
            throw Error("The text is empty");
        return transform(input, AsciiBytes(key), Iv);
    } catch (const Error& error) {
        qWarning("Error: %s", error.what());
        return {};
    }
}

} // namespace

QByteArray Rijndael::Encrypt(const QString& original, const QString& key)
{
    return TryTransform(AesCbc::Encrypt, original.toUtf8(), key);
}

QString Rijndael::Decrypt(const QByteArray& soup, const QString& key)
{
    return QString::fromUtf8(TryTransform(AesCbc::Decrypt, soup, key));
}
