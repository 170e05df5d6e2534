/*
 * Passes text from the interface to the Markup functions, and keeps no state of its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Markup.h"

#include <boost/describe/class.hpp>

/// The text work of Label.qml.
class TextFormat : public Component {
public:
    QString Persian(const QString& text) const { return Markup::ToPersian(text); }
    QString Digits(const QString& text) const { return Markup::ToPersianDigits(text); }
    QString Styled(const QString& text) const { return Markup::ToStyledText(text); }
};

// A new method must be listed here as well, or Boost.Describe will not report it.
BOOST_DESCRIBE_STRUCT(TextFormat, (), (Persian, Digits, Styled))
