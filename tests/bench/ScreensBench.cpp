#include "bench/Budget.h"
#include "bench/Usage.h"
#include "engine/base/Error.h"
#include "season/flow/SeasonManager.h"
#include "support/GameDriver.h"
#include "support/SeasonSteps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

constexpr int Seasons = 3;
constexpr int Plenty = 500;
constexpr int CompilingMilliseconds = 10'000;

/// The ways from Home to each screen and to the panels that cover it: the taps before the last lead to the screen
/// that it opens from.
const std::vector<std::vector<const char*>> Ways = {
    {"to-Formation"},
    {"to-Pack"},
    {"to-Club"},
    {"to-Prize"},
    {"to-Standing"},
    {"to-Tournament"},
    {"to-TransferWindows"},
    {"to-Compotiton"},
    {"to-Shop"},
    {"to-Campaign"},
    {"to-TeamWeek"},
    {"to-Account"},
    {"to-Settings"},
    {"to-Inbox"},
    {"to-Club", "to-Stadium"},
    {"to-Club", "to-Fuse"},
    {"to-Club", "post-HeadCoach"},
};

/// The game is launched this many times, and each screen's first opening is judged by its median.
constexpr int Launches = 5;

/// The time that the game's thread has spent, in milliseconds. The frame clock of the tests stands still while an
/// exchange with the server is on the wire, which on a phone goes on drawing frames: that wait is no part of opening
/// a screen, while the figures of the screen's reply, when they come, are.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The first opening of each screen in one launch, which also loads its view, as the first frame after the tap shows
/// it. The user has looked at Home for a moment, in which the views are compiled in the background.
std::map<QString, double> OpenScreens()
{
    GameDriver game;
    game.LaunchWithClub();
    const QQuickItem* screens = game.Find("screens");
    for (QDeadlineTimer deadline(CompilingMilliseconds); screens->property("compiling").toBool();) {
        if (deadline.hasExpired())
            throw Error("The views of the screens were not compiled");
        QCoreApplication::processEvents(QEventLoop::AllEvents, CompilingMilliseconds);
    }
    std::map<QString, double> openings;
    for (const auto& way : Ways) {
        for (std::size_t step = 0; step + 1 < way.size(); ++step)
            game.Tap(way[step]);
        game.Wait(1);
        const double start = ThreadMilliseconds();
        game.Tap(way.back());
        game.DrawFrame();
        openings[QString(way.back()).section('-', 1)] = ThreadMilliseconds() - start;
        game.PressBack();
        game.Wait(1);
        game.Tap("to-Home");
    }
    return openings;
}

/// The slowest screen, by the median of its openings, whose spread is printed beside.
void OpenScreensOften()
{
    std::map<QString, std::vector<double>> openings;
    for (int launch = 0; launch < Launches; ++launch) {
        for (const auto& [screen, milliseconds] : OpenScreens())
            openings[screen].push_back(milliseconds);
    }
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    std::printf("  the median first opening of each screen, in ms:");
    for (const auto& [screen, times] : openings)
        std::printf(" %s %.0f", qPrintable(screen), median(times));
    std::printf("\n");
    const auto slowest = std::ranges::max_element(
        openings, [&](const auto& one, const auto& other) { return median(one.second) < median(other.second); });
    auto times = slowest->second;
    std::ranges::sort(times);
    std::printf("  the first openings of %s in %d launches:", qPrintable(slowest->first), Launches);
    for (const double time : times)
        std::printf(" %.0f", time);
    std::printf(" ms\n");
    Budget::Report("opening the slowest screen (" + slowest->first + "), the median", median(slowest->second), 50,
                   "ms");
}

void PlaySeason(GameDriver& game)
{
    SeasonSteps::JoinLeague(game);
    while (SeasonManager::Ins().NextUserMatch())
        SeasonSteps::PlayNextMatch(game);
}

/// The whole program, server and game, as it plays season after season.
void PlaySeasons()
{
    GameDriver game;
    game.LaunchWithClub([](Account& account) { account.res->energy = Plenty; });
    PlaySeason(game);
    const double first = Usage::ResidentMegabytes(QCoreApplication::applicationPid());
    for (int season = 1; season < Seasons; ++season)
        PlaySeason(game);
    const double last = Usage::ResidentMegabytes(QCoreApplication::applicationPid());

    Budget::Report("memory after three seasons", last, 250, "MB");
    Budget::Report("  its growth after the first", last - first, 10, "MB");
}

const Budget screens("screens", OpenScreensOften);
const Budget seasons("seasons", PlaySeasons);

} // namespace
