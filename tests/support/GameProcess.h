#pragma once

#include <QProcess>

/// The velquarin program, offscreen, on this process's data folder and the server that was started last.
class GameProcess {
public:
    GameProcess();
    ~GameProcess();

    /// Waits in real time until the game has sent that analytics event; false when it ends or takes too long.
    bool AwaitEvent(const QString& name);

    /// The same for a line of its log.
    bool AwaitLog(const QString& text);

    /// What it has logged at warning level or above.
    QStringList Warnings();

    qint64 ProcessId() const { return _process.processId(); }

private:
    bool Await(const std::function<bool()>& condition);

    QProcess _process;
    QByteArray _log;
};
