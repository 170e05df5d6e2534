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

    /// Nothing when the text is empty or the JSON null.
    template <class T>
    static std::optional<T> ReadOptional(const QString& text)
    {
        const JsonValue json = text.isEmpty() ? JsonValue{} : JsonValue::Parse(text.toUtf8());
        if (json.IsNull())
            return std::nullopt;
        return From<T>(json);
    }

    template <class T>
    static T Read(const QString& text)
    {
        if (auto value = ReadOptional<T>(text))
            return std::move(*value);
        throw JsonError("expected a value, not nothing");
    }

    /// Nothing, in place of an error, when the text does not hold a T.
    template <class T>
    static std::optional<T> TryRead(const QString& text)
    {
        try {
            return ReadOptional<T>(text);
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
