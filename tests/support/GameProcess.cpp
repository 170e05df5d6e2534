/*
 * Runs the game as a child process and observes it from outside, through the files in its
 * analytics folder and through its merged output. Both public waits share one polling loop, which
 * also moves the output into the log buffer. The log therefore grows only during a wait or a call
 * to Warnings().
 */
#include "support/GameProcess.h"

#include "engine/base/Files.h"
#include "engine/platform/Platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

GameProcess::GameProcess()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Puts the type at the start of each message, which is where Warnings() looks for it.
    environment.insert("QT_MESSAGE_PATTERN", "%{type}: %{message}");
    // HeadlessApplication sets this for the test's own process, and the child would inherit it.
    environment.remove("QML_DISABLE_DISK_CACHE");
    environment.insert("XDG_CACHE_HOME", Platform::DataFolder());
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
    // The kernel kills the child when the thread that started it dies, even if the destructor
    // never runs.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(QCoreApplication::applicationDirPath() + "/velquarin", {"--data", Platform::DataFolder()});
}

GameProcess::~GameProcess()
{
    _process.kill();
    _process.waitForFinished();
}

bool GameProcess::AwaitEvent(const QString& name)
{
    const auto holdsEvent = [&](const QFileInfo& file) { return Files::Read(file.filePath()).contains(name.toUtf8()); };
    return Await([&] {
        return std::ranges::any_of(QDir(Platform::DataFolder() + "/analytics").entryInfoList(QDir::Files), holdsEvent);
    });
}

bool GameProcess::AwaitLog(const QString& text)
{
    return Await([&] { return _log.contains(text.toUtf8()); });
}

QStringList GameProcess::Warnings()
{
    _log += _process.readAll();
    return QString::fromUtf8(_log).split('\n').filter(QRegularExpression("^(warning|critical|fatal):"));
}

bool GameProcess::Await(const std::function<bool()>& condition)
{
    constexpr int PollMilliseconds = 20;
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!condition()) {
        if (deadline.hasExpired() || _process.state() == QProcess::NotRunning)
            return false;
        // Doubles as the pause between polls: it returns early when output arrives.
        _process.waitForReadyRead(PollMilliseconds);
        _log += _process.readAll();
    }
    return true;
}
