#pragma once

#include "engine/base/Event.h"

#include <QString>

/// What the game knows of the device and of its own installation.
namespace Platform {

/// Raised with false when the app goes to the background and with true when it comes back.
inline Event<bool> OnApplicationFocus;

/// The folder of everything that the game keeps between runs.
QString DataFolder();
void SetDataFolder(const QString& path);

/// The built content, beside the folder of the programs.
QString ContentFolder();

/// A random id, made on first use and kept in the data folder. It is the account's credential: never log it. A kept
/// file that is empty or damaged is set aside, and a new id made.
QString DeviceId();

QString DeviceName();
QString DeviceModel();
QString AppVersion();

/// A setting of this installation: the environment variable VELQUARIN_<NAME>, or else that key of settings.ini in the
/// data folder, or else the fallback.
QString Setting(const QString& name, const QString& fallback = {});

} // namespace Platform
