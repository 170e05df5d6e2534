#include "engine/platform/Platform.h"
#include "server/HttpFront.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

void Serve(const QString& dataFolder, int port)
{
    const QString apiToken = qEnvironmentVariable("VELQUARIN_API_TOKEN");
    if (apiToken.isEmpty())
        throw Error("Set VELQUARIN_API_TOKEN to the token that the game will send");

    HttpFront front(port);
    Server server({
        .dataFolder = dataFolder,
        .contentFolder = Platform::Setting("content", Platform::ContentFolder()),
        .apiToken = apiToken,
        .publicAddress = Platform::Setting("public_address", front.Address()),
    });
    // Whoever started the server reads this line to learn that it is ready, and where.
    std::cout << "Listening on " << front.Address().toStdString() << std::endl;
    front.Serve(server);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption data("data", "The folder of the database.", "DIR");
    const QCommandLineOption port("port", "The loopback port; 0 takes any free one.", "N", "2099");
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({data, port});
    arguments.process(application);
    if (!arguments.isSet(data))
        arguments.showHelp(EXIT_FAILURE);

    try {
        Store{arguments.value(data)}; // Makes the folder private before anything else can create it.
        Platform::SetDataFolder(arguments.value(data));
        Serve(arguments.value(data), arguments.value(port).toInt());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        qCritical("The server cannot run: %s", error.what());
        return EXIT_FAILURE;
    }
}
