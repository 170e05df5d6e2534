#include "engine/platform/Platform.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("VELQUARIN_SOUND", "off");
    const QGuiApplication application(argc, argv);

    // No test touches the data of whoever runs it.
    const QTemporaryDir dataFolder;
    Platform::SetDataFolder(dataFolder.path());

    return RUN_ALL_TESTS();
}
