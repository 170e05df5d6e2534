/*
 * Wraps the device id and the random sources, and checks or parses short user and configuration
 * texts. The text checks share one whole-match helper.
 */
#include "core/util/Utilities.h"

#include "core/util/SecureRandom.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"

#include <QRegularExpression>

namespace {

bool MatchesWhole(const QString& pattern, const QString& text)
{
    // Anchoring makes the pattern cover the whole text, so a valid part inside a longer text
    // doesn't count.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(text).hasMatch();
}

} // namespace

QString Utilities::DeviceId()
{
    return Platform::DeviceId();
}

int Utilities::Random(int min, int maxInclusive)
{
    return SecureRandom::NextInt(min, maxInclusive);
}

bool Utilities::RandomBool(int value)
{
    // The draw is 0 to 99: 0 never succeeds, 100 always does, and 30 succeeds for draws 0 to 29.
    return Random(0, 99) < value;
}

float Utilities::RandomFloat(float min, float max)
{
    return ::Random::Range(min, max);
}

std::int64_t Utilities::CreatePlayerId()
{
    return SecureRandom::GenerateRandomLong();
}

QColor Utilities::HexColor(const QString& hex)
{
    QString name = hex;
    if (hex.startsWith('#')) {
        // Seven digits pass this pattern too, but QColor rejects that length and the result is
        // white.
        if (!MatchesWhole("#([0-9a-fA-F]{3,4}){1,2}", hex))
            return Qt::white;
        QString digits = hex.mid(1);
        // Doubles each digit of a short form: "f80" becomes "ff8800".
        if (digits.size() <= 4)
            digits.replace(QRegularExpression("(.)"), "\\1\\1");
        // "11223344" becomes "#44112233"; with six digits the first part is empty and the order
        // stays.
        name = '#' + digits.mid(6) + digits.left(6); // Qt wants the alpha first.
    }
    const QColor color = QColor::fromString(name);
    return color.isValid() ? color : Qt::white;
}

bool Utilities::IsValidIranianPhoneNumber(const QString& phoneNumber)
{
    return MatchesWhole(R"(09\d{9})", phoneNumber.trimmed());
}

bool Utilities::IsValidEmail(const QString& email)
{
    return MatchesWhole(R"([^@\s]+@[^@\s]+\.[^@\s]+)", email);
}
