#include "engine/platform/Preferences.h"

#include "engine/platform/Platform.h"

#include <QSettings>

namespace {

/// Qt caches the parsed file between instances, and writes it when an instance that changed it is destroyed.
QSettings Store()
{
    return {Platform::DataFolder() + "/preferences.ini", QSettings::IniFormat};
}

} // namespace

bool Preferences::HasKey(const QString& key)
{
    return Store().contains(key);
}

void Preferences::DeleteKey(const QString& key)
{
    Store().remove(key);
}

int Preferences::GetInt(const QString& key, int fallback)
{
    bool isNumber = false;
    const int value = Store().value(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback)
{
    bool isNumber = false;
    const float value = Store().value(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback)
{
    return Store().value(key, fallback).toString();
}

void Preferences::SetInt(const QString& key, int value)
{
    Store().setValue(key, value);
}

void Preferences::SetFloat(const QString& key, float value)
{
    Store().setValue(key, double{value});
}

void Preferences::SetString(const QString& key, const QString& value)
{
    Store().setValue(key, value);
}
