#pragma once

#include "net/transport/ILogger.h"

/// Writes to the platform's log with a prefix, or not at all.
class PrefixLogger final : public ILogger {
public:
    PrefixLogger(bool enabled, QString prefix) : _enabled(enabled), _prefix(std::move(prefix)) {}

    void Log(const QString& message) const override;
    void Warn(const QString& message) const override;
    void Error(const QString& message, const std::exception& error) const override;

private:
    void Write(QtMsgType level, const QString& message) const;

    bool _enabled;
    QString _prefix;
};
