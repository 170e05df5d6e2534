#include "bench/Budget.h"
#include "bench/Usage.h"
#include "season/flow/SeasonManager.h"
#include "support/GameDriver.h"
#include "support/SeasonSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr int Seasons = 3;
constexpr int Plenty = 500;

/// The ways from Home to each screen and to the panels that cover it.
const char* const Ways[] = {
    "to-Formation",  "to-Pack", "to-Club",     "to-Prize",    "to-Standing", "to-Tournament", "to-TransferWindows",
    "to-Compotiton", "to-Shop", "to-Campaign", "to-TeamWeek", "to-Account",  "to-Settings",   "to-Inbox",
};

/// The first opening of each, which also loads its view, as the first frame after the tap shows it.
void OpenScreens()
{
    GameDriver game;
    game.LaunchWithClub();
    double slowest = 0;
    QString slowestWay;
    for (const char* way : Ways) {
        game.Wait(1);
        QElapsedTimer timer;
        timer.start();
        game.Tap(way);
        game.DrawFrame();
        if (const auto elapsed = static_cast<double>(timer.elapsed()); elapsed > slowest)
            std::tie(slowest, slowestWay) = std::pair(elapsed, QString(way));
        game.PressBack();
        game.Wait(1);
        game.Tap("to-Home");
    }
    Budget::Report("opening the slowest screen (" + slowestWay.mid(3) + ")", slowest, 100, "ms");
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

const Budget screens("screens", OpenScreens);
const Budget seasons("seasons", PlaySeasons);

} // namespace
