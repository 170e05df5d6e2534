/*
 * Shares the seeds out among forked children, waits for each and joins their stories in the order
 * the children were started. The stories travel as JSON files in a temporary folder, which the
 * parent keeps until all are collected.
 */
#include "bench/CareerProcesses.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/json/Json.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Stories = std::vector<SimulatedCareer::Story>;

/// Runs in the child, which leaves without returning.
[[noreturn]] void PlayShare(int first, int count, int workers,
                            const std::function<SimulatedCareer::Story(int seed)>& play, const QString& path)
{
    Stories stories;
    // With 7 careers and 3 workers, the first process plays seeds 1, 4 and 7, the next 2 and 5,
    // the last 3 and 6.
    for (int seed = first; seed <= count; seed += workers)
        stories.push_back(play(seed));
    QSaveFile file(path);
    const bool isWritten =
        file.open(QIODevice::WriteOnly) && file.write(Json::Write(stories).toUtf8()) >= 0 && file.commit();
    // `_exit` runs no destructors or exit handlers, so output that the parent had buffered before
    // the fork is not written a second time, and the child's copy of `folder` does not delete the
    // directory.
    _exit(isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
}

Stories Collect(pid_t child, const QString& path)
{
    int status = 0;
    waitpid(child, &status, 0);
    QFile file(path);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || !file.open(QIODevice::ReadOnly))
        throw Error("A process of careers failed");
    return Json::Read<Stories>(QString::fromUtf8(file.readAll()));
}

} // namespace

std::vector<SimulatedCareer::Story> CareerProcesses::Play(int count, int workers,
                                                          const std::function<SimulatedCareer::Story(int seed)>& play)
{
    const QTemporaryDir folder;
    const auto pathOf = [&](int worker) { return folder.filePath(QString::number(worker)); };
    std::vector<pid_t> children;
    // Two careers for three workers start two children, so none is left without a seed.
    for (int worker = 0; worker < std::min(workers, count); ++worker) {
        const pid_t child = fork();
        if (child == 0)
            PlayShare(1 + worker, count, workers, play, pathOf(worker));
        children.push_back(child);
    }
    Stories careers;
    for (int worker = 0; worker < Count(children); ++worker)
        std::ranges::move(Collect(children[worker], pathOf(worker)), std::back_inserter(careers));
    return careers;
}
