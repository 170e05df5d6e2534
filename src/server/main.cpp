#include "engine/platform/Platform.h"
#include "server/HttpFront.h"
#include "server/Restriction.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <malloc.h>

namespace {

/// Buffers of this size and more are mapped from the system and given back to it when freed. Otherwise each of the
/// many connection threads keeps the largest buffers of its last request for itself.
constexpr int MappedBytes = 1 << 20;

void Serve(const QString& dataFolder, int port)
{
    const QString apiToken = qEnvironmentVariable("VELQUARIN_API_TOKEN");
    if (apiToken.isEmpty())
        throw Error("Set VELQUARIN_API_TOKEN to the token that the game will send");

    mallopt(M_MMAP_THRESHOLD, MappedBytes);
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
    const QCommandLineOption restrict("restrict", "Restricts the account with this id, in place of serving.", "ID");
    const QCommandLineOption until("until", "The day on which the restriction ends.", "yyyy-MM-dd");
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({data, port, restrict, until});
    arguments.process(application);
    if (!arguments.isSet(data))
        arguments.showHelp(EXIT_FAILURE);

    try {
        Store store(arguments.value(data)); // Makes the folder private before anything else can create it.
        Platform::SetDataFolder(arguments.value(data));
        if (arguments.isSet(restrict))
            RestrictAccount(store, arguments.value(restrict), arguments.value(until));
        else
            Serve(arguments.value(data), arguments.value(port).toInt());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        qCritical("The server cannot run: %s", error.what());
        return EXIT_FAILURE;
    }
}
