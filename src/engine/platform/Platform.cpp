#include "engine/platform/Platform.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <optional>

namespace {

QString dataFolder;
QString deviceId;

/// The form of the ids that the game makes: 128 random bits in hexadecimal.
bool IsSoundDeviceId(const QString& id)
{
    static const QRegularExpression form("^[0-9a-fA-F]{32}$");
    return form.match(id).hasMatch();
}

/// The id that the file holds, or nothing when it is missing, unreadable or not of the game's form.
std::optional<QString> ReadDeviceId(const QString& path)
{
    try {
        const QString id = QString::fromUtf8(Files::Read(path)).trimmed();
        return IsSoundDeviceId(id) ? std::optional(id) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// A damaged id is kept beside the new one, under a name of its own, so that nothing that might help to recover the
/// account is lost.
void SetAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    QFile::rename(path, path + ".damaged-" + stamp);
}

} // namespace

QString Platform::DataFolder()
{
    if (dataFolder.isEmpty())
        SetDataFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velquarin/game");
    return dataFolder;
}

void Platform::SetDataFolder(const QString& path)
{
    QDir().mkpath(path);
    dataFolder = path;
    deviceId.clear();
}

QString Platform::ContentFolder()
{
    static const QString folder = QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/../content");
    return folder;
}

QString Platform::DeviceId()
{
    if (!deviceId.isEmpty())
        return deviceId;

    const QString path = DataFolder() + "/device-id";
    if (const auto stored = ReadDeviceId(path))
        return deviceId = *stored;
    // The server refuses an id that is empty or damaged, so the game makes a new one: the user starts as a newcomer,
    // from where the account can be recovered.
    if (QFileInfo::exists(path))
        SetAside(path);
    const QString made = QUuid::createUuid().toString(QUuid::Id128);
    Files::Write(path, made.toUtf8());
    return deviceId = made;
}

QString Platform::DeviceName()
{
    return QSysInfo::machineHostName();
}

QString Platform::DeviceModel()
{
    return QSysInfo::prettyProductName();
}

QString Platform::AppVersion()
{
    return VELQUARIN_VERSION;
}

QString Platform::Setting(const QString& name, const QString& fallback)
{
    const QByteArray variable = "VELQUARIN_" + name.toUpper().toUtf8();
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    return QSettings(DataFolder() + "/settings.ini", QSettings::IniFormat).value(name, fallback).toString();
}
