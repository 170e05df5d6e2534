#pragma once

#include "engine/base/Error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <variant>
#include <vector>

class JsonError : public Error {
public:
    using Error::Error;
};

struct JsonMember;

/// A JSON document whose objects keep their members' order and whose integers keep all 64 bits.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    std::variant<std::nullptr_t, bool, std::int64_t, double, QString, Array, Object> value;

    /// No cap on the values of a document, for text that this program or its content wrote.
    static constexpr std::size_t AnyValues = std::numeric_limits<std::size_t>::max();

    /// Raises a JsonError for text that is not JSON, is nested or populated beyond reason, or holds more than
    /// `maxValues` values in all, which bounds what text from outside may allocate.
    static JsonValue Parse(const QByteArray& utf8, std::size_t maxValues = AnyValues);
    /// The same for text that is read only as far as it is parsed.
    static JsonValue Parse(std::istream& utf8, std::size_t maxValues = AnyValues);

    /// Compact text, with no white space.
    QString ToText() const;

    bool IsNull() const { return value.index() == 0; }

    // Each of these raises a JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    const QString& AsText() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of an object with that name, or null.
    const JsonValue* Find(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};
