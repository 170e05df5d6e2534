#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "engine/time/DateTime.h"

/// Fills the placeholders that content/README.md describes, so that dated content never expires.
struct Placeholders {
    DateTime now;
    /// The plain ones, such as "server".
    OrderedMap<QString> values;

    /// Raises an Error for a placeholder that it does not know.
    JsonValue Fill(const JsonValue& json) const;

private:
    JsonValue FillText(const QString& text) const;
    QString Expand(const QString& placeholder) const;
    DateTime Moment(const QString& expression) const;
    int Index(const QString& expression) const;
};
