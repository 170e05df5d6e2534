#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "shell/navigation/CanvasManager.h"
#include "support/Controls.h"
#include "support/Journey.h"

#include <random>

// A quick sample by default. For a long run:
//   VELQUARIN_RANDOM_STEPS=5000 VELQUARIN_RANDOM_SEED=7 ./test -R RandomPlay

namespace {

/// Taps, drags, types and presses back at random, preferring the controls that it has tried least.
class RandomPlay : public Journey {
protected:
    RandomPlay() : _dice(qEnvironmentVariableIntValue("VELQUARIN_RANDOM_SEED")) { Random::Seed(_dice()); }

    void TakeStep()
    {
        const int roll = Roll(100);
        if (roll < 84)
            UseControl();
        else if (roll < 90)
            PressBack();
        else if (roll < 95)
            DragBetween(AnyPoint(), AnyPoint());
        else if (roll < 99)
            TapAt(AnyPoint());
        else
            Sleep(TimeSpan::Minutes(Roll(600)));
    }

    /// Goes back where it can, and takes whatever way on there is where it cannot.
    void FindTheWayHome()
    {
        for (int attempt = 0; attempt < 300; ++attempt) {
            Wait(1);
            const QList<QQuickItem*> tiles = Controls::Named(Window().contentItem(), "to-Club");
            if (!tiles.isEmpty() && Controls::IsReachable(tiles.front()))
                return;
            if (attempt % 8 < 7)
                PressBack();
            else
                UseControl();
        }
        FAIL() << "There is no way back to Home";
    }

private:
    int Roll(int count) { return std::uniform_int_distribution(0, count - 1)(_dice); }
    QPoint AnyPoint() { return {Roll(Window().width()), Roll(Window().height())}; }

    static QString Identity(const QQuickItem* control)
    {
        QStringList names;
        for (const QQuickItem* item = control; item; item = item->parentItem())
            names << item->objectName() + QString(item->metaObject()->className()).section('_', 0, 0);
        return names.join('/');
    }

    void UseControl()
    {
        QList<QQuickItem*> controls;
        WaitUntil([&] { return !(controls = Controls::Tappable(Window().contentItem())).isEmpty(); }, "a control", 600);

        // Of a few at random the least tried, or the header would get most of the taps.
        std::shuffle(controls.begin(), controls.end(), _dice);
        controls.resize(std::min<qsizetype>(controls.size(), 5));
        QQuickItem* control = std::ranges::min(controls, {}, [&](QQuickItem* item) { return _tries[Identity(item)]; });
        ++_tries[Identity(control)];

        const bool takesText = !control->inherits("QQuickMouseArea");
        TapAt(Controls::Centre(control));
        if (takesText)
            TypeText(QStringList{"09121234567", "a@example.org", "<color=red>نام", "NOWRUZ", ""}.at(Roll(5)));
    }

    std::mt19937 _dice;
    std::map<QString, int> _tries;
};

QString Sorted(std::vector<PlayerStruct> players)
{
    // The game lists a card's innate boosters and skills too, which the server may leave out.
    const auto asShown = [](const PlayerStruct& player) { return Player::FromServer(player)->ToServer(); };
    return Json::Write(SortedBy(Map(players, asShown), &PlayerStruct::uid));
}

TEST_F(RandomPlay, LeavesAWayHomeAndTheAccountEqualToTheServers)
{
    ExpectWarning("openUrl"); // There is no browser offscreen.
    LaunchWithClub([](Account& account) {
        for (const ResourceType type : EnumValues<ResourceType>()) {
            if (type != ResourceType::Energy)
                (*account.res)[type] += 50'000;
        }
    });

    const int steps = std::max(300, qEnvironmentVariableIntValue("VELQUARIN_RANDOM_STEPS"));
    for (int step = 0; step < steps && !HasFailure(); ++step)
        TakeStep();
    FindTheWayHome();
    Wait(5);

    const Account stored = server.Stored();
    EXPECT_EQ(Json::Write(DataManager::data->res), Json::Write(Resources::FromServer(*stored.res)));
    EXPECT_EQ(Sorted(DataManager_Squad::GetServerPlayer()), Sorted(stored.squad->players));
}

} // namespace
