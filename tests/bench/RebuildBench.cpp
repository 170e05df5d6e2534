#include "bench/Budget.h"
#include "engine/base/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

/// A component of the usual size that no other file includes.
constexpr auto ComponentSource = VELQUARIN_SOURCE_DIR "/src/shell/notices/ConfirmPaymentManager.cpp";
constexpr int BuildTimeoutMs = 600'000;
constexpr double BudgetSeconds = 15;

void Touch(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime))
        throw Error("Cannot touch " + path);
}

/// Seconds that ninja takes to bring the two programs up to date, as `./play` would.
double BuildPrograms(bool useCache)
{
    QProcess ninja;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!useCache)
        environment.insert("CCACHE_DISABLE", "1");
    ninja.setProcessEnvironment(environment);
    ninja.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer timer;
    timer.start();
    ninja.start("ninja", {"-C", QCoreApplication::applicationDirPath() + "/..", "velquarin", "velquarin-server"});
    if (!ninja.waitForFinished(BuildTimeoutMs) || ninja.exitStatus() != QProcess::NormalExit || ninja.exitCode() != 0)
        throw Error("The build failed: " + QString::fromUtf8(ninja.readAll()));
    return static_cast<double>(timer.elapsed()) / 1000;
}

void MeasureRebuild()
{
    BuildPrograms(true);
    Touch(ComponentSource);
    // Without the cache, because an edit changes what the compiler sees.
    Budget::Report("rebuild and relink after a component's source changed", BuildPrograms(false), BudgetSeconds, "s");
}

const Budget rebuild("rebuild", MeasureRebuild);

} // namespace
