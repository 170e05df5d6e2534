#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// Debian's nginx in front of a server on loopback, as the server is run for the internet: with the proxy
/// configuration that the repository ships, inside a server block of plain HTTP on a free port. It keeps its
/// configuration, pid, logs and buffered bodies in a folder of its own, and runs as whoever runs the test.
class ProxyProcess {
public:
    /// Where the proxy takes its clients to come from: the connection's own loopback address, or, to stand in for
    /// clients of other networks, the address that a request names in its header X-Client-Address.
    enum class Clients { Connected, Claimed };

    ProxyProcess();
    ~ProxyProcess();

    /// Returns once it listens in front of that server. Raises an Error with its log when it does not start.
    void Start(const QString& serverAddress, Clients clients = Clients::Connected);

    QString Address() const { return _address; }

    /// What it has written to its error log.
    QString Log() const;

private:
    bool TryToStart(int serverPort, int port, Clients clients);

    QTemporaryDir _prefix;
    QString _address;
    QProcess _process;
};
