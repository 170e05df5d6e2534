#pragma once

#include <QString>

#include <exception>

/// Where the transport's pieces write what they do.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(const QString& message) const = 0;
    virtual void Warn(const QString& message) const = 0;
    virtual void Error(const QString& message, const std::exception& error) const = 0;
};
