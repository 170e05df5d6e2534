#pragma once

#include <QProcess>

/// The velquarin-server program, on a free port that it keeps across restarts.
class ServerProcess {
public:
    explicit ServerProcess(QString dataFolder);
    ~ServerProcess();

    /// Returns once it listens. Raises an Error with what it printed when it does not start.
    void Start();

    /// Kills it without warning.
    void Stop();

    QString Address() const { return _address; }
    qint64 ProcessId() const { return _process.processId(); }

private:
    QString _dataFolder;
    QString _address;
    QProcess _process;
};
