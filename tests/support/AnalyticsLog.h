#pragma once

#include <QJsonObject>
#include <QStringList>

/// Reads back what the desktop's analytics services have written.
namespace AnalyticsLog {

QStringList Events(const QString& service = "typed");

/// The parameters of the last event.
QJsonObject LastParameters(const QString& service = "typed");

void Clear();

} // namespace AnalyticsLog
