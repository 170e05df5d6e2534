#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "engine/reflect/EnumParser.h"
#include "engine/time/DateTime.h"

#include <limits>

enum class JsonDialect {
    /// Writes every field. A null QString, an empty optional and an empty shared_ptr are null.
    Typed,
    /// Knows no absent values, and leaves out maps and date-times.
    PlainField,
};

/// Converts between JsonValue and described structs, enumerations, lists, maps and tuples.
template <JsonDialect Dialect>
class JsonCodec {
public:
    template <class T>
    static JsonValue Encode(const T& value)
    {
        if constexpr (std::is_same_v<T, JsonValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return {value};
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return {static_cast<std::int64_t>(value)};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {static_cast<double>(value)};
        } else if constexpr (std::is_same_v<T, QString>) {
            return value.isNull() && !IsPlain ? JsonValue{} : JsonValue{value};
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return {value.ToIso()};
        } else if constexpr (Nullable<T>) {
            if (value)
                return Encode(*value);
            return IsPlain ? Encode(std::remove_cvref_t<decltype(*value)>{}) : JsonValue{};
        } else if constexpr (IsA<T, std::vector>) {
            JsonValue::Array array;
            for (const auto& element : value)
                array.push_back(Encode(element));
            return {std::move(array)};
        } else {
            return {EncodeMembers(value)};
        }
    }

    /// A member that the text lacks keeps its default, or in the plain-field dialect becomes empty.
    template <class T>
    static void Decode(const JsonValue& json, T& value)
    {
        if constexpr (std::is_same_v<T, JsonValue>) {
            value = json;
        } else if constexpr (Nullable<T>) {
            DecodeNullable(json, value);
        } else if (json.IsNull()) {
            DecodeNull(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsNumber());
        } else if constexpr (std::is_enum_v<T>) {
            value = DecodeEnum<T>(json);
        } else if constexpr (std::is_same_v<T, QString>) {
            value = json.AsText();
        } else if constexpr (std::is_same_v<T, DateTime>) {
            value = DecodeDateTime(json);
        } else if constexpr (IsA<T, std::vector>) {
            value.clear();
            value.reserve(json.AsArray().size());
            for (const JsonValue& element : json.AsArray())
                Decode(element, value.emplace_back());
        } else {
            DecodeMembers(json, value);
        }
    }

private:
    static constexpr bool IsPlain = Dialect == JsonDialect::PlainField;

    template <class T>
    static constexpr bool IsMap = IsA<T, OrderedMap> || IsA<T, std::map>;

    template <class T>
    static constexpr bool IsLeftOut = IsPlain && (IsMap<T> || std::is_same_v<T, DateTime>);

    static std::string ItemName(int number) { return "Item" + std::to_string(number); }

    template <class T>
    static JsonValue::Object EncodeMembers(const T& value)
    {
        JsonValue::Object object;
        if constexpr (IsMap<T>) {
            for (const auto& [key, element] : value)
                object.push_back({key.toStdString(), Encode(element)});
        } else if constexpr (TupleLike<T>) {
            int number = 0;
            std::apply([&](const auto&... item) { (object.push_back({ItemName(++number), Encode(item)}), ...); },
                       value);
        } else {
            ForEachField<T>([&](auto field) {
                if constexpr (!IsLeftOut<std::remove_cvref_t<decltype(value.*field.pointer)>>)
                    object.push_back({field.name, Encode(value.*field.pointer)});
            });
        }
        return object;
    }

    template <class T>
    static void DecodeMembers(const JsonValue& json, T& value)
    {
        if constexpr (IsMap<T>) {
            value.clear();
            for (const JsonMember& member : json.AsObject())
                Decode(member.value, value[QString::fromStdString(member.name)]);
        } else if constexpr (TupleLike<T>) {
            int number = 0;
            std::apply([&](auto&... item) { (DecodeMember(json, ItemName(++number), item), ...); }, value);
        } else {
            ForEachField<T>([&](auto field) { DecodeMember(json, field.name, value.*field.pointer); });
        }
    }

    template <class T>
    static void DecodeMember(const JsonValue& object, std::string_view name, T& value)
    {
        if constexpr (!IsLeftOut<T>) {
            const JsonValue* member = object.Find(name);
            try {
                if (member)
                    Decode(*member, value);
                else if (IsPlain)
                    Decode(JsonValue{}, value);
            } catch (const JsonError& error) {
                throw JsonError(QString::fromUtf8(name.data(), std::ssize(name)) + ": " + error.Message());
            }
        }
    }

    template <class T>
    static void DecodeNullable(const JsonValue& json, T& value)
    {
        if (json.IsNull() && !IsPlain) {
            value.reset();
            return;
        }
        std::remove_cvref_t<decltype(*value)> held{};
        Decode(json, held);
        if constexpr (IsA<T, std::optional>)
            value = std::move(held);
        else
            value = std::make_shared<decltype(held)>(std::move(held));
    }

    template <class T>
    static void DecodeNull(T& value)
    {
        if constexpr (IsPlain && Described<T>)
            DecodeMembers(JsonValue{JsonValue::Object{}}, value);
        else if constexpr (IsPlain && std::is_same_v<T, QString>)
            value = "";
        else if constexpr (!IsPlain && std::is_scalar_v<T>)
            throw JsonError("expected a value, not null");
        else
            value = T{};
    }

    /// Takes a member's number or its name.
    template <class T>
    static T DecodeEnum(const JsonValue& json)
    {
        if (const auto* name = std::get_if<QString>(&json.value)) {
            if (const auto member = EnumParser<T>::TryParse(*name))
                return *member;
        } else {
            const std::int64_t number = json.AsInteger(0, std::numeric_limits<int>::max());
            for (const T member : EnumValues<T>()) {
                if (static_cast<std::int64_t>(member) == number)
                    return member;
            }
        }
        throw JsonError("expected a member of " + TypeName<T>());
    }

    static DateTime DecodeDateTime(const JsonValue& json)
    {
        if (const auto moment = DateTime::FromIso(json.AsText()))
            return *moment;
        throw JsonError("expected a date and time");
    }
};
