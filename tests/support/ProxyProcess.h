#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// Debian's nginx in front of a server on loopback, as the server is run for the internet: with the proxy
/// configuration that the repository ships, inside a server block of plain HTTP on a free port. It keeps its
/// configuration, pid, logs and buffered bodies in a folder of its own, and runs as whoever runs the test.
class ProxyProcess {
public:
    ProxyProcess();
    ~ProxyProcess();

    /// Returns once it listens in front of that server. Raises an Error with its log when it does not start.
    void Start(const QString& serverAddress);

    QString Address() const { return _address; }

private:
    bool TryToStart(int serverPort, int port);

    QTemporaryDir _prefix;
    QString _address;
    QProcess _process;
};
