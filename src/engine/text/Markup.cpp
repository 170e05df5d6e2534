#include "engine/text/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar RightToLeftMark{0x200F};
constexpr QChar WordJoiner{0x2060};
constexpr QChar LeftToRightIsolate{0x2066};
constexpr QChar PopIsolate{0x2069};
constexpr char16_t PersianZero = u'۰';
constexpr QChar PersianDecimalSeparator{0x066B};

/// A full stop between two digits, as in "0.12"; one that ends a sentence stays as it is.
bool IsDecimalPoint(const QString& text, qsizetype at)
{
    return text[at] == u'.' && at > 0 && at + 1 < text.size() && text[at - 1].isDigit() && text[at + 1].isDigit();
}

/// "12500" as "12,500", the way the balance counters write it.
QString WithThousands(QString digits)
{
    constexpr int GroupSize = 3;
    for (qsizetype at = digits.size() - GroupSize; at > 0; at -= GroupSize)
        digits.insert(at, u',');
    return digits;
}

/// Groups every count of four digits or more. A run of digits that belongs to something else stays as it is: a date,
/// a time, a decimal, a code, a number already grouped, or one with a leading zero such as a phone number.
QString GroupThousands(const QString& text)
{
    static const QRegularExpression count(R"((?<![\w/:.,]|\d-)[1-9]\d{3,}(?![\w/:,]|\.\d|-\d))");
    QString grouped;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : count.globalMatch(text)) {
        grouped += text.mid(done, match.capturedStart() - done) + WithThousands(match.captured());
        done = match.capturedEnd();
    }
    return grouped + text.mid(done);
}

bool HasDigits(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character >= u'0' && character <= u'9'; });
}

/// Each line is a paragraph of its own, so each needs the mark that sets its direction.
QString Readable(const QString& text)
{
    static const QRegularExpression signedNumber(R"((?<![\w%])([+\-−]\d+(?:[.,]\d+)*%?))");
    // Most labels hold no number, and the expressions are the dearest part of drawing a label.
    QString isolated =
        HasDigits(text) ? GroupThousands(text).replace(signedNumber, LeftToRightIsolate + QString("\\1") + PopIsolate)
                        : text;
    return Markup::ToPersianDigits(isolated).replace('\n', QString('\n') + RightToLeftMark);
}

QString Styled(const QString& text)
{
    return Readable(text).toHtmlEscaped().replace('\n', "<br>");
}

/// Styled text knows seven sizes, 3 being the label's own. A size in units is taken against a text of 32.
int SizeStep(const QString& size)
{
    constexpr double UsualSize = 32;
    const double scale = size.endsWith('%') ? size.chopped(1).toDouble() / 100 : size.toDouble() / UsualSize;
    if (scale < 0.9)
        return 2;
    if (scale < 1.1)
        return 3;
    return scale < 1.4 ? 4 : 5;
}

QString OpeningTag(const QString& name, const QString& value)
{
    if (name == "size")
        return QString("<font size=\"%1\">").arg(SizeStep(value));
    // The pure colours of the tags' names are too dark or too harsh on a night-blue panel.
    static const QHash<QString, QString> themed{
        {"green", "#B6F23A"}, {"red", "#FF7585"}, {"yellow", "#FFC83D"}, {"grey", "#B9CCE4"}};
    const QColor color(themed.value(value, value));
    return color.isValid() ? QString("<font color=\"%1\">").arg(color.name()) : "<font>";
}

} // namespace

QString Markup::Escape(const QString& text)
{
    return QString(text).replace('<', QString('<') + WordJoiner);
}

QString Markup::Colored(const QString& text, const QString& color)
{
    return "<color=" + color + ">" + text + "</color>";
}

QString Markup::ToPersian(const QString& text)
{
    return RightToLeftMark + Readable(text);
}

QString Markup::ToPersianDigits(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar& character = text[i];
        if (character >= u'0' && character <= u'9')
            character = QChar(PersianZero + character.digitValue());
        else if (character == u'%')
            character = u'٪';
        else if (IsDecimalPoint(text, i))
            character = PersianDecimalSeparator;
    }
    return text;
}

QString Markup::ToStyledText(const QString& text)
{
    static const QRegularExpression tag(R"re(<(color|size)="?([#\w.%]{1,20})"?>|</(color|size)>|</?b>|<br>)re");
    QString styled(RightToLeftMark);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        styled += Styled(text.mid(done, match.capturedStart() - done));
        if (match.hasCaptured(1))
            styled += OpeningTag(match.captured(1), match.captured(2));
        else
            styled += match.hasCaptured(3) ? "</font>" : match.captured();
        done = match.capturedEnd();
    }
    return styled + Styled(text.mid(done));
}
