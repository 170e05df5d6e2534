#include "engine/platform/Platform.h"

#include "engine/base/Files.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

namespace {

QString dataFolder;
QString deviceId;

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
    if (!QFile::exists(path))
        Files::Write(path, QUuid::createUuid().toByteArray(QUuid::Id128));
    deviceId = QString::fromUtf8(Files::Read(path)).trimmed();
    return deviceId;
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
