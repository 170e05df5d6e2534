#pragma once

#include <QProcess>

/// The velquarin-server program, on a free port that it keeps across restarts.
class ServerProcess {
public:
    explicit ServerProcess(QString dataFolder);
    ~ServerProcess();

    /// Takes effect from the next start: the environment variable of a server setting.
    void SetSetting(const QString& name, const QString& value);

    /// Returns once it listens. Raises an Error with what it printed when it does not start.
    void Start();

    /// Kills it without warning.
    void Stop();

    QString Address() const { return _address; }

    /// What it has logged since it started.
    QString Log();
    qint64 ProcessId() const { return _process.processId(); }

private:
    QString _dataFolder;
    QString _address;
    QString _log;
    QProcessEnvironment _settings;
    QProcess _process;
};
