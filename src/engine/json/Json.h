#pragma once

#include "engine/json/JsonCodec.h"

/// Reads and writes any record as JSON text. Every failure is a JsonError that names the member.
template <JsonDialect Dialect>
struct JsonText {
    template <class T>
    static QString Write(const T& value)
    {
        return JsonCodec<Dialect>::Encode(value).ToText();
    }

    /// Nothing when the text is empty or the JSON null. Text from outside names the most values that it may hold.
    template <class T>
    static std::optional<T> ReadOptional(const QString& text, std::size_t maxValues = JsonValue::AnyValues)
    {
        const JsonValue json = text.isEmpty() ? JsonValue{} : JsonValue::Parse(text.toUtf8(), maxValues);
        if (json.IsNull())
            return std::nullopt;
        return From<T>(json);
    }

    template <class T>
    static T Read(const QString& text, std::size_t maxValues = JsonValue::AnyValues)
    {
        if (auto value = ReadOptional<T>(text, maxValues))
            return std::move(*value);
        throw JsonError("expected a value, not nothing");
    }

    /// Nothing, in place of an error, when the text does not hold a T.
    template <class T>
    static std::optional<T> TryRead(const QString& text, std::size_t maxValues = JsonValue::AnyValues)
    {
        try {
            return ReadOptional<T>(text, maxValues);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    template <class T>
    static T From(const JsonValue& json)
    {
        T value{};
        JsonCodec<Dialect>::Decode(json, value);
        return value;
    }
};

using Json = JsonText<JsonDialect::Typed>;
using PlainJson = JsonText<JsonDialect::PlainField>;
