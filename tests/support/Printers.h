#ifndef VELQUARIN_PRINTERS_H
#define VELQUARIN_PRINTERS_H

#include <QString>

#include <ostream>

/// Lets a failed expectation show a text as text.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

#endif
