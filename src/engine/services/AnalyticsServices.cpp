/*
 * Writes the events of three services as JSON lines, one file per service, all through Append. The
 * flags for the design and payload services last for the whole process. A handler for
 * std::terminate logs one last event and then passes control to the handler that was installed
 * before it.
 */
#include "engine/services/AnalyticsServices.h"

#include "engine/platform/Platform.h"
#include "engine/time/DateTime.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A file that has grown to this size replaces the one kept before it.
constexpr qint64 MaxFileBytes = 1 << 20;

bool isDesignInitialized = false;
bool isPayloadActivated = false;
std::terminate_handler nextTerminateHandler = nullptr;

void Append(const QString& service, const QString& event, const EventParameters& parameters)
{
    QJsonObject values;
    for (const auto& [name, value] : parameters)
        values[name] = QJsonValue::fromVariant(value);
    const QJsonObject line{{"time", DateTime::DeviceNow().ToIso()}, {"event", event}, {"parameters", values}};

    const QString folder = Platform::DataFolder() + "/analytics";
    const QString path = folder + "/" + service + ".jsonl";
    QDir().mkpath(folder);
    // A missing file has size 0, so the first event skips this step. Once the file holds 1048576
    // bytes it becomes the ".old" copy, and the open below creates a new one. The previous copy
    // has to go first, because QFile::rename does not overwrite.
    if (QFileInfo(path).size() >= MaxFileBytes) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }

    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n') < 0)
        throw Error("Cannot write " + path + ": " + file.errorString());
}

QString UncaughtReason()
{
    // Rethrowing gives access to the message of the exception in flight. With none in flight, or
    // one that is no std::exception, the result is "unknown".
    try {
        if (const auto uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown";
}

void ReportCrash()
{
    // A failed write is caught here so that the earlier handler still runs.
    try {
        TypedAnalytics::LogEvent("crash", {{"reason", UncaughtReason()}});
    } catch (const Error& error) {
        qWarning() << error.what();
    }
    nextTerminateHandler();
}

} // namespace

Task<bool> TypedAnalytics::CheckDependencies()
{
    co_return true;
}

void TypedAnalytics::ReportUncaughtExceptionsAsFatal()
{
    // A second call would otherwise store ReportCrash as its own successor, and it would then call
    // itself without end.
    if (!nextTerminateHandler)
        nextTerminateHandler = std::set_terminate(ReportCrash);
}

void TypedAnalytics::LogEvent(const QString& name, const EventParameters& parameters)
{
    Append("typed", name, parameters);
}

void DesignAnalytics::Initialize()
{
    isDesignInitialized = true;
}

bool DesignAnalytics::IsInitialized()
{
    return isDesignInitialized;
}

void DesignAnalytics::NewDesignEvent(const QString& name, const EventParameters& customFields)
{
    Append("design", name, customFields);
}

void PayloadAnalytics::Activate(const QString& /*apiKey*/, bool /*firstActivationAsUpdate*/)
{
    isPayloadActivated = true;
}

bool PayloadAnalytics::IsActivated()
{
    return isPayloadActivated;
}

void PayloadAnalytics::ReportEvent(const QString& name, const QString& json)
{
    // The JSON is kept as one text value, not parsed into the line's own structure.
    Append("payload", name, json.isEmpty() ? EventParameters{} : EventParameters{{"payload", json}});
}
