/*
 * Wraps AesCbc for text: "Hi" becomes five bytes with the mark, is padded to 16, and makes a block
 * of 32 with its IV.
 */
#include "engine/codec/AesCrypto.h"

#include "engine/base/Error.h"
#include "engine/codec/AesCbc.h"

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

QByteArray DecodeKey(const QString& base64Key)
{
    // Aborting on errors refuses a mistyped key, where the default would skip the bad characters.
    const auto key = QByteArray::fromBase64Encoding(base64Key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key)
        throw Error("The key is not Base64");
    return *key;
}

} // namespace

QByteArray AesCrypto::Encrypt(const QString& plainText, const QString& base64Key)
{
    const QByteArray iv = AesCbc::RandomIv();
    return iv + AesCbc::Encrypt(ByteOrderMark + plainText.toUtf8(), DecodeKey(base64Key), iv);
}

QString AesCrypto::Decrypt(const QByteArray& cipher, const QString& base64Key)
{
    return QString::fromUtf8(DecryptUtf8(cipher, base64Key));
}

QByteArray AesCrypto::DecryptUtf8(const QByteArray& cipher, const QString& base64Key)
{
    // Input shorter than 16 bytes yields a short IV, which AesCbc refuses.
    const QByteArray text =
        AesCbc::Decrypt(cipher.mid(AesCbc::BlockSize), DecodeKey(base64Key), cipher.left(AesCbc::BlockSize));
    // The mark is optional on reading, so text enciphered without it is accepted too.
    return text.startsWith(ByteOrderMark) ? text.mid(ByteOrderMark.size()) : text;
}
