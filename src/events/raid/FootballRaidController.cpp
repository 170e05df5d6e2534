/*
 * Fills the raid screen from a raid's configuration, its state and its players. Setup finds the
 * user's place, then either hands a finished raid to FootballRaidFinish or closes that panel and
 * builds this one with its prizes, table and timer text. Play leaves the screen for the
 * competition canvas.
 */
#include "events/raid/FootballRaidController.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "events/raid/FootballRaidFinish.h"
#include "shell/navigation/CanvasManager.h"

void FootballRaidController::Setup(const FootballRaidConfigDto& config, const FootballRaidCollectionItem& raid,
                                   const FootballRaidPlayersCollection& players)
{
    const auto status = EnumParser<FootballRaidStatusType>::Parse(raid.status);
    const auto sorted = players.SortedPlayers();
    const auto* own = FindBy(sorted, &FootballRaidPlayersCollectionItem::deviceId, Utilities::DeviceId());
    // The offset into sorted gives the place: the third element has offset 2 and so place 3. 0
    // means that the user is not among the players.
    const int place = own ? static_cast<int>(own - sorted.data()) + 1 : 0;

    // Stops a countdown left from an earlier raid, which could otherwise go on writing to the
    // view.
    Close();
    if (status == FootballRaidStatusType::finished) {
        FootballRaidFinish::Ins().Setup(place, config, own && own->isRewardClaimed);
        return;
    }

    FootballRaidFinish::Ins().Close();
    FootballRaidsMenuManager::Ins().SwitchTo(FootballRaidsMenuType::Main);
    // The new view starts with empty lists, which ShowPlaces needs because it appends to them.
    view = {.panel = true,
            .card = FootballRaidItem::Of(config, true),
            .canPlay = status == FootballRaidStatusType::active && own && own->isActive,
            .own = own ? FootballRaidLeaderboardItem::Of(place, *own) : FootballRaidLeaderboardItem{}};
    ShowPlaces(config, sorted);
    // A waiting raid gets a fixed text and no countdown.
    if (status == FootballRaidStatusType::waiting)
        view.timer = "در انتظار تکمیل ظرفیت";
    else
        CountTo(raid.endAt.value_or(DateTime{}));
}

void FootballRaidController::Play()
{
    Close();
    CanvasManager::Ins().SwitchCanvas(CanvasType::Compotiton);
}

void FootballRaidController::Close()
{
    _timer.Stop();
    view.panel = false;
}

void FootballRaidController::ShowPlaces(const FootballRaidConfigDto& config,
                                        const std::vector<FootballRaidPlayersCollectionItem>& sorted)
{
    const int prizes = Count(config.leaderboardRewards);
    // Runs over the prizes, not the players. With three prizes and two players, the table gets two
    // rows and the rewards three, the last of them with just its place filled in.
    for (int index = 0; index < prizes; ++index) {
        FootballRaidLeaderboardItem holder{.pos = index + 1};
        if (HasIndex(sorted, index))
            holder = view.leaderboard.emplace_back(FootballRaidLeaderboardItem::Of(index + 1, sorted[index]));
        view.rewards.push_back({holder, RewardItem::Of(config.leaderboardRewards[index])});
    }
    view.note =
        QString("جایزه نهایی بین %1 نفر برتر مسابقه تقسیم می‌شود").arg(prizes);
}

void FootballRaidController::CountTo(DateTime end)
{
    const auto tick = [this](double seconds) { view.timer = Utilities::ConvertTimeToDay_Semi(seconds); };
    // When the countdown ends, play is closed on the spot, without another call to Setup.
    _timer.Start(end, tick, [this] {
        view.timer = "پایان نبرد";
        view.canPlay = false;
    });
}
