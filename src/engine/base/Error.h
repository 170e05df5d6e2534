#pragma once

#include <QString>

#include <stdexcept>

/// The base of every error that the game and the server raise themselves.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};
