#pragma once

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>

/// Reads what BinaryWriter wrote. The bytes may come from anywhere: whatever does not fit raises an Error.
class BinaryReader {
public:
    /// The bytes must outlive the reader.
    explicit BinaryReader(QByteArrayView bytes) : _left(bytes) {}

    template <class T>
    T Read()
    {
        if constexpr (std::is_same_v<T, QString>)
            return ReadText();
        else if constexpr (std::is_same_v<T, bool>)
            return Read<std::uint8_t>() != 0;
        else if constexpr (std::is_enum_v<T>)
            return ReadMember<T>();
        else
            return qFromLittleEndian<T>(Take(sizeof(T)).data());
    }

    template <class... Values>
    void ReadInto(Values&... values)
    {
        ((values = Read<Values>()), ...);
    }

    /// Passes on the length of a list whose items take at least `itemSize` bytes each, if that many can follow.
    int CheckedCount(std::int32_t count, int itemSize) const;

private:
    template <class T>
    T ReadMember()
    {
        const auto number = Read<std::int32_t>();
        if (const T* member = FindIf(EnumValues<T>(), [&](T value) { return static_cast<int>(value) == number; }))
            return *member;
        throw Error(QString("%1 is not a member of %2").arg(number).arg(TypeName<T>()));
    }

    QByteArrayView Take(qsizetype size);
    qsizetype ReadTextLength();
    QString ReadText();

    QByteArrayView _left;
};
