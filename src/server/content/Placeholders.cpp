/*
 * Walks a JSON value and returns a copy with its placeholders replaced by moments, period indexes
 * or fixed values, all reckoned from the same `now`. Fill handles the structure and hands each
 * text to FillText, which resolves the expressions through Moment and Index. Both rest on Period,
 * so what they give changes at midnight in Iran.
 */
#include "server/content/Placeholders.h"

#include "engine/reflect/EnumParser.h"
#include "server/content/Period.h"

#include <QRegularExpression>

JsonValue Placeholders::Fill(const JsonValue& json) const
{
    if (const auto* text = std::get_if<QString>(&json.value))
        return FillText(*text);

    JsonValue filled = json;
    if (auto* array = std::get_if<JsonValue::Array>(&filled.value)) {
        for (JsonValue& element : *array)
            element = Fill(element);
    } else if (auto* object = std::get_if<JsonValue::Object>(&filled.value)) {
        if (const JsonValue* period = json.Find("$rotate")) {
            const JsonValue* choices = json.Find("of");
            if (!choices || choices->AsArray().empty())
                throw Error("a rotation has nothing to choose from");
            // The whole object gives way to one choice, which is filled in turn, so rotations may
            // nest. Index 5613 among 4 choices takes 5613 % 4 = 1, the second.
            return Fill(choices->AsArray()[Index(period->AsText()) % choices->AsArray().size()]);
        }
        for (JsonMember& member : *object)
            member.value = Fill(member.value);
    }
    return filled;
}

JsonValue Placeholders::FillText(const QString& text) const
{
    static const QRegularExpression placeholder(R"(\$\{([^}]*)\})");
    const QString ticksPrefix = "${ticks:";
    // A text that is one ticks placeholder becomes a JSON number; the other kinds stay text.
    if (text.startsWith(ticksPrefix) && text.endsWith('}'))
        return {Moment(text.mid(ticksPrefix.size()).chopped(1)).ticks};

    QString filled = text;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        filled.replace(match.captured(), Expand(match.captured(1)));
    return {filled};
}

QString Placeholders::Expand(const QString& placeholder) const
{
    const QString kind = placeholder.section(':', 0, 0);
    if (kind == "date")
        return Moment(placeholder.section(':', 1)).ToIso();
    if (kind == "index")
        return QString::number(Index(placeholder.section(':', 1)));
    return values.At(placeholder);
}

DateTime Placeholders::Moment(const QString& expression) const
{
    // "nextweek-1d+2h" is the end of the current week, less a day, plus two hours. Parts left out
    // are captured as empty text, which toInt reads as 0.
    static const QRegularExpression form(R"(^(next)?([a-z]+)([+-]\d+d)?([+-]\d+h)?$)");
    const auto match = form.match(expression);
    if (!match.hasMatch())
        throw Error("'" + expression + "' is not a moment");

    const Period period = Period::Around(now, EnumParser<PeriodKind>::Parse(match.captured(2)));
    return (match.hasCaptured(1) ? period.end : period.start) + TimeSpan::Days(match.captured(3).remove('d').toInt()) +
           TimeSpan::Hours(match.captured(4).remove('h').toInt());
}

int Placeholders::Index(const QString& expression) const
{
    static const QRegularExpression form(R"(^([a-z]+)([+-]\d+)?$)");
    const auto match = form.match(expression);
    return Period::Around(now, EnumParser<PeriodKind>::Parse(match.captured(1))).index + match.captured(2).toInt();
}
