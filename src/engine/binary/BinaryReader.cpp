/*
 * Consumes a byte view from the front, checking each size before the bytes are touched.
 */
#include "engine/binary/BinaryReader.h"

namespace {

constexpr int MostLengthBytes = 5;

} // namespace

int BinaryReader::CheckedCount(std::int32_t count, int itemSize) const
{
    // Dividing avoids an overflowing product: with 10 bytes left and items of 4, at most 2 pass.
    if (count < 0 || count > _left.size() / itemSize)
        throw Error(QString("A list of %1 items does not fit the data").arg(count));
    return count;
}

QByteArrayView BinaryReader::Take(qsizetype size)
{
    if (size > _left.size())
        throw Error("The data ends too early");
    // Moves the view past the bytes and returns them from its old value.
    return std::exchange(_left, _left.sliced(size)).first(size);
}

qsizetype BinaryReader::ReadTextLength()
{
    qsizetype length = 0;
    for (int index = 0; index < MostLengthBytes; ++index) {
        const auto byte = Read<std::uint8_t>();
        // Low seven bits come first: AC 02 is 44 + (2 << 7) = 300.
        length |= qsizetype{byte & 0x7F} << (7 * index);
        if (byte <= 0x7F)
            return length;
    }
    throw Error("The length of a text is too long");
}

QString BinaryReader::ReadText()
{
    const QByteArrayView bytes = Take(ReadTextLength());
    if (!bytes.isValidUtf8())
        throw Error("A text is not valid UTF-8");
    return QString::fromUtf8(bytes);
}
