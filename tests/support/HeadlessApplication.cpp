/*
 * Prepares the environment before it builds the QGuiApplication, because Qt picks its platform
 * plugin from these variables during construction.
 */
#include "support/HeadlessApplication.h"

#include "engine/platform/Platform.h"

HeadlessApplication::HeadlessApplication(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_RUNTIME_DIR", _dataFolder.path().toUtf8());
    qputenv("VELQUARIN_SOUND", "off");
    Platform::SetDataFolder(_dataFolder.path());
    _application.emplace(argc, argv);
}
