#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/tasks/Task.h"

#include <QVariant>

// The phone's three analytics services. On the desktop each appends JSON lines to its own file in the folder
// "analytics" of the data folder, and nothing leaves the computer. A file that cannot be written raises an Error.

using EventParameters = OrderedMap<QVariant>;

/// Takes events with text and number parameters, and carries the crash reporter.
namespace TypedAnalytics {

/// True when the service is available.
Task<bool> CheckDependencies();
void ReportUncaughtExceptionsAsFatal();
void LogEvent(const QString& name, const EventParameters& parameters);

} // namespace TypedAnalytics

/// Takes design events, once it has been initialised.
namespace DesignAnalytics {

void Initialize();
bool IsInitialized();
void NewDesignEvent(const QString& name, const EventParameters& customFields);

} // namespace DesignAnalytics

/// Takes events with an optional JSON payload, once it has been activated.
namespace PayloadAnalytics {

void Activate(const QString& apiKey, bool firstActivationAsUpdate);
bool IsActivated();
void ReportEvent(const QString& name, const QString& json = {});

} // namespace PayloadAnalytics
