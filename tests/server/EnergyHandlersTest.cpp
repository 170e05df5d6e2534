/*
 * Checks how energy grows with time and how full refills are charged and limited, moving the test
 * server's clock instead of waiting. Amounts and prices come from GameValues, so the tests follow
 * the configuration.
 */
#include "core/config/GameValues.h"
#include "economy/energy/EnergyReply.h"
#include "support/TestServer.h"

namespace {

constexpr auto FullRefill = "RequestToFullRefillEnergyV3";

struct EnergyHandlers : testing::Test {
    EnergyHandlers() { server.Register(); }

    void Drain()
    {
        server.Edit([](Account& account) { account.res->energy = 0; });
    }

    TestServer server;
    const GameValues& values = GameValues::Get();
};

TEST_F(EnergyHandlers, EnergyGrowsWhileAwayAndStopsWhenFull)
{
    const TimeSpan step = TimeSpan::Minutes(values.energyRefillTime);
    Drain();
    const std::int64_t first = server.Stored().gameTimers->energyLastUpdateTime;
    EXPECT_EQ(server.Ask<EnergyReply>("RequestToRefillEnergy").first.energy, 0);

    server.AdvanceClock(TimeSpan::Minutes(values.energyRefillTime * 2.5));
    const auto [wallet, next] = server.Ask<EnergyReply>("RequestToRefillEnergy");
    // Two and a half steps give two units, and the timer moves by two whole steps, so the half
    // step already waited is not lost.
    EXPECT_EQ(wallet.energy, 2);
    EXPECT_EQ(next, first + 2 * step.ticks);

    server.AdvanceClock(TimeSpan::Days(30));
    const auto account = server.Ask<GetUserAccountResponseV3>("GetUserAccountV3");
    EXPECT_EQ(account.res->energy, values.energyMax);
    // After thirty days at the cap the timer lies one step ahead of now, so no backlog is kept.
    EXPECT_NEAR((DateTime{account.gameTimers->energyLastUpdateTime} - server.Now()).TotalSeconds(), step.TotalSeconds(),
                10);
}

TEST_F(EnergyHandlers, ARefillIsChargedOnceAndLimitedForTheDay)
{
    const int gems = server.Stored().res->gem;
    for (int bought = 1; bought <= values.maxFillPerDay; ++bought) {
        Drain();
        server.Ask<EnergyReply>(FullRefill);
        // Sent again with the energy full, so it must cost nothing: three rounds make six requests
        // and three charges.
        const ResourceCollection afterRepeat = server.Ask<EnergyReply>(FullRefill).first;
        EXPECT_EQ(afterRepeat.energy, values.energyMax);
        EXPECT_EQ(afterRepeat.gem, gems - bought * values.energyRefillCost);
    }
    Drain();
    EXPECT_TRUE(server.Refuses(FullRefill));

    server.AdvanceClock(TimeSpan::Days(1));
    // Credits the day's growth before the drain, so that growth does not stand in for the refill.
    server.Send("RequestToRefillEnergy");
    Drain();
    EXPECT_EQ(server.Ask<EnergyReply>(FullRefill).first.energy, values.energyMax);
}

} // namespace
