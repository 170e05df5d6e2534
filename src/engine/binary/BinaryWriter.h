#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <type_traits>

/// Builds a compact little-endian byte form, which BinaryReader reads back.
class BinaryWriter {
public:
    /// Appends each value in turn: an integer at its own width, a flag as one byte, an enumeration as 32 bits, and a
    /// text as its UTF-8 bytes after their count, which takes seven bits to the byte.
    template <class... Values>
    void Write(const Values&... values)
    {
        (WriteValue(values), ...);
    }

    void WriteBytes(const QByteArray& bytes) { _bytes += bytes; }

    const QByteArray& Bytes() const { return _bytes; }

private:
    template <class T>
    void WriteValue(T value)
    {
        if constexpr (std::is_enum_v<T>) {
            WriteValue(static_cast<std::int32_t>(value));
        } else if constexpr (sizeof(T) == 1) {
            _bytes += static_cast<char>(value);
        } else {
            const T ordered = qToLittleEndian(value);
            _bytes.append(reinterpret_cast<const char*>(&ordered), sizeof ordered);
        }
    }

    void WriteValue(const QString& text);

    QByteArray _bytes;
};
