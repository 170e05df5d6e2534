#pragma once

#include "engine/reflect/EnumParser.h"

#include <QVariant>

// How values cross between C++ and QML. A 64-bit integer is text there, because QML's numbers lose its last digits,
// and an enumeration is its member's name.

template <class T>
QVariant ToViewValue(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return int{value};
    } else if constexpr (std::is_floating_point_v<T>) {
        return double{value};
    } else if constexpr (IsA<T, std::optional>) {
        return value ? ToViewValue(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (IsA<T, std::vector>) {
        QVariantList list;
        for (const typename T::value_type& element : value)
            list.append(ToViewValue(element));
        return list;
    } else if constexpr (Described<T>) {
        QVariantMap map;
        ForEachField<T>([&](auto field) { map.insert(field.name, ToViewValue(value.*field.pointer)); });
        return map;
    } else {
        return QVariant::fromValue(value);
    }
}

template <class T>
T FromViewValue(const QVariant& value)
{
    if constexpr (std::is_enum_v<T>)
        return EnumParser<T>::Parse(value.toString());
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return value.toLongLong();
    else
        return value.value<T>();
}
