#pragma once

#include "core/util/Countdown.h"
#include "events/raid/FootballRaidManager.h"
#include "events/raid/FootballRaidRows.h"
#include "shell/navigation/NavigationBase.h"

BOOST_DEFINE_ENUM_CLASS(FootballRaidsMenuType, Main, Table, TableReward, Roles)

/// The tabs of the raid screen.
class FootballRaidsMenuManager : public NavigationBase<FootballRaidsMenuManager, FootballRaidsMenuType> {};
BOOST_DESCRIBE_STRUCT(FootballRaidsMenuManager, (), (SwitchTo))

/// The screen of the raid that the user is in: its countdown, table and prizes.
class FootballRaidController : public SceneSingleton<FootballRaidController> {
public:
    struct View {
        bool panel = false;
        FootballRaidItem card;
        QString timer;
        /// Whether the user's next match would count.
        bool canPlay = false;
        FootballRaidLeaderboardItem own;
        /// The places that win a prize.
        std::vector<FootballRaidLeaderboardItem> leaderboard;
        QString note;
        std::vector<FootballRaidLeaderboardRewardItem> rewards;
    } view;

    /// A raid that has finished opens FootballRaidFinish in place of the screen.
    void Setup(const FootballRaidConfigDto& config, const FootballRaidCollectionItem& raid,
               const FootballRaidPlayersCollection& players);

    /// Leads on to the season, whose matches count for the raid.
    void Play();
    void Close();

private:
    void ShowPlaces(const FootballRaidConfigDto& config, const std::vector<FootballRaidPlayersCollectionItem>& sorted);
    void CountTo(DateTime end);

    Countdown _timer;
};

BOOST_DESCRIBE_STRUCT(FootballRaidController::View, (), (panel, card, timer, canPlay, own, leaderboard, note, rewards))
BOOST_DESCRIBE_STRUCT(FootballRaidController, (), (Play, Close))
