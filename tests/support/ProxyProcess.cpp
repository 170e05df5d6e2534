#include "support/ProxyProcess.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

namespace {

/// The shipped site takes the proxy's files from here, beside nginx.conf.
constexpr auto Folder = "velquarin";
constexpr const char* ShippedFiles[] = {"limits.conf", "proxy.conf"};
constexpr int StartMilliseconds = 10'000;
constexpr int PollMilliseconds = 20;
/// Another process may take the free port between its choice and the proxy's start.
constexpr int Tries = 3;

/// All that the machine's own nginx.conf would hold, with every path inside the prefix: fewer connections than the
/// server's README asks for, as on a small machine. Only the ports are the test's.
constexpr auto MainConfiguration = R"(daemon off;
master_process off;
pid nginx.pid;
error_log error.log;
worker_rlimit_nofile 8192;
events { worker_connections 2048; }
http {
    access_log off;
    client_body_temp_path body;
    proxy_temp_path proxy;
    fastcgi_temp_path fastcgi;
    uwsgi_temp_path uwsgi;
    scgi_temp_path scgi;
    include velquarin/limits.conf;
    %3
    upstream velquarin_server { server 127.0.0.1:%1; }
    server {
        listen 127.0.0.1:%2;
        include velquarin/proxy.conf;
    }
}
)";

/// The proxy takes the header's address for the connection's, as if the client had come from there.
constexpr auto ClaimedClients = "set_real_ip_from 127.0.0.0/8; real_ip_header X-Client-Address;";

/// Where Debian puts it, which is not on every user's path.
QString Program()
{
    QString found = QStandardPaths::findExecutable("nginx");
    if (found.isEmpty())
        found = QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/local/sbin"});
    if (found.isEmpty())
        throw Error("There is no nginx: scripts/setup.sh installs it");
    return found;
}

int FreePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw Error("No port is free");
    return probe.serverPort();
}

bool IsListening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(PollMilliseconds);
}

} // namespace

ProxyProcess::ProxyProcess()
{
    // Not even a test that crashes leaves a proxy behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.setProcessChannelMode(QProcess::ForwardedChannels);
}

ProxyProcess::~ProxyProcess()
{
    _process.kill();
    _process.waitForFinished();
}

void ProxyProcess::Start(const QString& serverAddress, Clients clients)
{
    QDir(_prefix.path()).mkpath(Folder);
    for (const char* file : ShippedFiles) {
        const QString copy = _prefix.filePath(Folder + QString('/') + file);
        QFile::remove(copy);
        if (!QFile::copy(VELQUARIN_PROXY_FOLDER + QString('/') + file, copy))
            throw Error(QString("Cannot copy ") + file + " from " + VELQUARIN_PROXY_FOLDER);
    }
    for (int attempt = 0; attempt < Tries; ++attempt) {
        if (TryToStart(QUrl(serverAddress).port(), FreePort(), clients))
            return;
    }
    throw Error("The proxy did not start: " + Log());
}

QString ProxyProcess::Log() const
{
    return QString::fromUtf8(Files::Read(_prefix.filePath("error.log")));
}

bool ProxyProcess::TryToStart(int serverPort, int port, Clients clients)
{
    const QString configuration =
        QString(MainConfiguration).arg(serverPort).arg(port).arg(clients == Clients::Claimed ? ClaimedClients : "");
    Files::Write(_prefix.filePath("nginx.conf"), configuration.toUtf8());
    _process.start(Program(), {"-p", _prefix.path() + '/', "-c", _prefix.filePath("nginx.conf"), "-e",
                               _prefix.filePath("error.log")});
    QDeadlineTimer deadline(StartMilliseconds);
    while (!deadline.hasExpired() && _process.state() != QProcess::NotRunning) {
        if (IsListening(port)) {
            _address = QString("http://127.0.0.1:%1").arg(port);
            return true;
        }
        _process.waitForFinished(PollMilliseconds);
    }
    _process.kill();
    _process.waitForFinished();
    return false;
}
