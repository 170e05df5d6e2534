#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Markup.h"

#include <QLocale>

#include <boost/describe/class.hpp>

/// The text work of Label.qml and Amount.qml.
class TextFormat : public Component {
public:
    QString Persian(const QString& text) const { return Markup::ToPersian(text); }
    QString Digits(const QString& text) const { return Markup::ToPersianDigits(text); }
    QString Styled(const QString& text) const { return Markup::ToStyledText(text); }
    QString Grouped(std::int64_t number) const { return QLocale(QLocale::English).toString(qlonglong{number}); }
};

BOOST_DESCRIBE_STRUCT(TextFormat, (), (Persian, Digits, Styled, Grouped))
