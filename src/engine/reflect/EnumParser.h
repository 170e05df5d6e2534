#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeName.h"

#include <QHash>
#include <QString>

/// The members of a described enumeration, in declaration order.
template <class T>
const std::vector<T>& EnumValues()
{
    static const std::vector<T> values = [] {
        std::vector<T> all;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
            [&](auto member) { all.push_back(member.value); });
        return all;
    }();
    return values;
}

/// The member's name; empty for a value that is no member.
template <class T>
QString EnumName(T value)
{
    return QString::fromLatin1(boost::describe::enum_to_string(value, ""));
}

/// Finds the member of a described enumeration by its name, ignoring letter case.
template <class T>
class EnumParser {
public:
    static std::optional<T> TryParse(const QString& value)
    {
        static const QHash<QString, T> enumCache = BuildCache();
        auto found = enumCache.constFind(value);
        if (found == enumCache.cend())
            found = enumCache.constFind(value.toLower());
        return found == enumCache.cend() ? std::nullopt : std::optional(*found);
    }

    static T Parse(const QString& value)
    {
        if (const auto member = TryParse(value))
            return *member;
        throw Error("Value '" + value + "' is not a valid member of " + TypeName<T>());
    }

private:
    /// Holds the exact spelling too, which spares the usual caller a lower-cased copy.
    static QHash<QString, T> BuildCache()
    {
        QHash<QString, T> cache;
        for (const T member : EnumValues<T>()) {
            cache.insert(EnumName(member), member);
            cache.insert(EnumName(member).toLower(), member);
        }
        return cache;
    }
};
