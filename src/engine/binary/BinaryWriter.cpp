/*
 * Writes a text's length low seven bits first, then its bytes; 300 goes out as AC 02.
 */
#include "engine/binary/BinaryWriter.h"

void BinaryWriter::WriteValue(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    qsizetype length = bytes.size();
    for (; length > 0x7F; length >>= 7)
        _bytes += static_cast<char>(length | 0x80);
    _bytes += static_cast<char>(length);
    _bytes += bytes;
}
