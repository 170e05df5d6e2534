/*
 * Reads the analytics services' files, which hold one JSON object per line and one file per
 * service. Nothing is cached: each query reads the whole file again, so it sees events written
 * since the last one.
 */
#include "support/AnalyticsLog.h"

#include "engine/platform/Platform.h"

#include <QDir>
#include <QJsonDocument>

namespace {

QString Folder()
{
    return Platform::DataFolder() + "/analytics";
}

QList<QJsonObject> Lines(const QString& service)
{
    QList<QJsonObject> lines;
    QFile file(Folder() + "/" + service + ".jsonl");
    // If the file is missing, open() fails, the loop body never runs and the list stays empty.
    for (file.open(QIODevice::ReadOnly); file.isOpen() && !file.atEnd();)
        lines.append(QJsonDocument::fromJson(file.readLine()).object());
    return lines;
}

} // namespace

QStringList AnalyticsLog::Events(const QString& service)
{
    QStringList events;
    for (const QJsonObject& line : Lines(service))
        events.append(line["event"].toString());
    return events;
}

QJsonObject AnalyticsLog::LastParameters(const QString& service)
{
    const QList<QJsonObject> lines = Lines(service);
    return lines.isEmpty() ? QJsonObject() : lines.last()["parameters"].toObject();
}

void AnalyticsLog::Clear()
{
    QDir(Folder()).removeRecursively();
}
