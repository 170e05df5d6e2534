/*
 * Runs the server as a child process, which gets its settings through the environment and gives
 * its address in its first line of output. Start waits for that line and publishes the address to
 * this process; Stop kills the child and prints its log.
 */
#include "support/ServerProcess.h"

#include "support/TestServer.h"

#include <QCoreApplication>
#include <QUrl>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

namespace {

constexpr int StartMilliseconds = 120'000;
/// The log is read until it has had nothing new for this long.
constexpr int QuietMilliseconds = 100;

} // namespace

ServerProcess::ServerProcess(QString dataFolder) : _dataFolder(std::move(dataFolder))
{
    // Not even a test that crashes leaves a server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ServerProcess::~ServerProcess()
{
    Stop();
}

void ServerProcess::SetSetting(const QString& name, const QString& value)
{
    _settings.insert("VELQUARIN_" + name.toUpper(), value);
}

void ServerProcess::Start()
{
    qputenv("VELQUARIN_API_TOKEN", TestServer::ApiToken);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inserted last, so that a setting wins over an inherited variable of the same name.
    for (const QString& name : _settings.keys())
        environment.insert(name, _settings.value(name));
    _process.setProcessEnvironment(environment);
    _log.clear();
    // The address is empty before the first start, which gives port 0; a restart asks for the port
    // it had.
    const QString port = QString::number(QUrl(_address).port(0));
    _process.start(QCoreApplication::applicationDirPath() + "/velquarin-server",
                   {"--data", _dataFolder, "--port", port});

    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(StartMilliseconds))
            throw Error("The server did not start: " + QString::fromUtf8(_process.readAllStandardError()));
    }
    _address = QString::fromUtf8(_process.readLine()).trimmed().section(' ', -1);
    qputenv("VELQUARIN_ADDRESS", _address.toUtf8());
}

QString ServerProcess::Log()
{
    // waitForReadyRead heeds only the current channel, so it is turned to the log for the wait,
    // and back for Start.
    _process.setReadChannel(QProcess::StandardError);
    while (_process.waitForReadyRead(QuietMilliseconds)) {
    }
    _process.setReadChannel(QProcess::StandardOutput);
    _log += QString::fromUtf8(_process.readAllStandardError());
    return _log;
}

void ServerProcess::Stop()
{
    // Lets the destructor follow an explicit Stop.
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.kill();
    _process.waitForFinished();
    std::cerr << (_log + QString::fromUtf8(_process.readAllStandardError())).toStdString();
}
