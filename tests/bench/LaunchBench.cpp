#include "bench/Budget.h"
#include "bench/Usage.h"
#include "support/GameProcess.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int SettleSeconds = 7;
// The processor clock counts hundredths of a second, so this is long enough for a figure to a twentieth of a percent.
constexpr int IdleSeconds = 20;

void MeasureLaunch()
{
    TestServer store;
    store.Register();
    ServerProcess server(store.DataFolder());
    server.Start();

    QElapsedTimer timer;
    timer.start();
    GameProcess game;
    // The login is reported once the account is loaded.
    if (!game.AwaitLog("RequestToUpdateUserLastLogin"))
        throw Error("The game did not load its account");
    Budget::Report("launch to account loaded", static_cast<double>(timer.elapsed()), 1000, "ms");

    QThread::sleep(SettleSeconds);
    Budget::Report("memory at Home", Usage::ResidentMegabytes(game.ProcessId()), 200, "MB");

    const double before = Usage::ProcessorSeconds(game.ProcessId());
    QThread::sleep(IdleSeconds);
    const double share = (Usage::ProcessorSeconds(game.ProcessId()) - before) / IdleSeconds;
    Budget::Report("processor use of an idle Home", 100 * share, 0.5, "%");
}

const Budget launch("launch", MeasureLaunch);

} // namespace
