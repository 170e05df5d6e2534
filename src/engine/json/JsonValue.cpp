#include "engine/json/JsonValue.h"

#include <QLocale>

#include <cmath>

namespace {

template <class T>
const T& Expect(const JsonValue& json, const char* kind)
{
    if (const T* held = std::get_if<T>(&json.value))
        return *held;
    throw JsonError(QString("expected ") + kind);
}

struct TextWriter {
    QString& text;

    void operator()(std::nullptr_t) { text += u"null"; }
    void operator()(bool flag) { text += flag ? u"true" : u"false"; }
    void operator()(std::int64_t number) { text += QString::number(number); }

    void operator()(double number)
    {
        if (!std::isfinite(number))
            throw JsonError("a number is not finite");
        const QString digits = QString::number(number, 'g', QLocale::FloatingPointShortest);
        text += digits.contains('.') || digits.contains('e') ? digits : digits + ".0";
    }

    void operator()(const QString& string)
    {
        text += '"';
        for (const QChar character : string) {
            if (character == '"' || character == '\\')
                text.append('\\').append(character);
            else if (character == '\n')
                text += u"\\n";
            else if (character.unicode() < ' ')
                text += QString::asprintf("\\u%04x", character.unicode());
            else
                text += character;
        }
        text += '"';
    }

    void operator()(const JsonValue::Array& array)
    {
        text += '[';
        for (const JsonValue& element : array) {
            if (&element != array.data())
                text += ',';
            std::visit(*this, element.value);
        }
        text += ']';
    }

    void operator()(const JsonValue::Object& object)
    {
        text += '{';
        for (const JsonMember& member : object) {
            if (&member != object.data())
                text += ',';
            (*this)(QString::fromStdString(member.name));
            text += ':';
            std::visit(*this, member.value.value);
        }
        text += '}';
    }
};

} // namespace

QString JsonValue::ToText() const
{
    QString text;
    std::visit(TextWriter{text}, value);
    return text;
}

bool JsonValue::AsBool() const
{
    return Expect<bool>(*this, "true or false");
}

std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const
{
    const auto number = Expect<std::int64_t>(*this, "a whole number");
    if (number < min || number > max)
        throw JsonError(QString("%1 is out of range").arg(number));
    return number;
}

double JsonValue::AsNumber() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    return Expect<double>(*this, "a number");
}

const QString& JsonValue::AsText() const
{
    return Expect<QString>(*this, "a text");
}

const JsonValue::Array& JsonValue::AsArray() const
{
    return Expect<Array>(*this, "an array");
}

const JsonValue::Object& JsonValue::AsObject() const
{
    return Expect<Object>(*this, "an object");
}

const JsonValue* JsonValue::Find(std::string_view name) const
{
    for (const JsonMember& member : AsObject()) {
        if (member.name == name)
            return &member.value;
    }
    return nullptr;
}
