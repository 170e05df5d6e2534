#pragma once

#include <QByteArray>
#include <QString>

/// The save file's cipher: AES under the key's ASCII bytes and a fixed IV. A failure is logged and gives an empty
/// result.
namespace Rijndael {

QByteArray Encrypt(const QString& original, const QString& key);
QString Decrypt(const QByteArray& soup, const QString& key);

} // namespace Rijndael
