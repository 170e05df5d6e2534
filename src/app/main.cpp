#include "app/GameWindow.h"
#include "engine/platform/Platform.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    // The views are made for the software renderer, which needs no graphics driver and looks the same everywhere.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("velquarin");
    QGuiApplication::setApplicationVersion(Platform::AppVersion());

    const QCommandLineOption data("data", "The folder for the device id, the save and the settings.", "DIR");
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption(data);
    arguments.process(application);
    if (arguments.isSet(data))
        Platform::SetDataFolder(arguments.value(data));

    try {
        GameWindow window;
        // A phone game fills its screen; the canvas scales to whatever the window is given.
        window.showMaximized();
        window.RunInRealTime();
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        qCritical("The game cannot run: %s", error.what());
        return EXIT_FAILURE;
    }
}
