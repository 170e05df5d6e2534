/*
 * Passes each level to one Write, the single place that checks whether logging is on.
 */
#include "net/transport/PrefixLogger.h"

#include <QDebug>

void PrefixLogger::Log(const QString& message) const
{
    Write(QtInfoMsg, message);
}

void PrefixLogger::Warn(const QString& message) const
{
    Write(QtWarningMsg, message);
}

void PrefixLogger::Error(const QString& message, const std::exception& error) const
{
    Write(QtCriticalMsg, message + ' ' + QString::fromUtf8(error.what()));
}

void PrefixLogger::Write(QtMsgType level, const QString& message) const
{
    // Without noquote, QDebug would put the prefix and the message in quotation marks.
    if (_enabled)
        QDebug(level).noquote() << _prefix << message;
}
