#pragma once

#include <QString>

/// The game's text tags: <color=…>, <size=…>, <b> and <br>, which are often left unclosed.
namespace Markup {

/// Makes text from a user or the server safe to join into a text with tags: it reads the same, and holds none.
QString Escape(const QString& text);

QString Colored(const QString& text, const QString& color);

/// The text as a label shows it: right to left, with Persian digits, counts grouped by thousands, and signed numbers
/// kept whole.
QString ToPersian(const QString& text);

/// Only the digits of `ToPersian`, for texts that run left to right.
QString ToPersianDigits(QString text);

/// `ToPersian`, with the tags turned into Qt's styled text. Anything else that looks like a tag is shown as it is.
QString ToStyledText(const QString& text);

} // namespace Markup
