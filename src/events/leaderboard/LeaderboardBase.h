#pragma once

#include "core/data/DataManager.h"
#include "events/leaderboard/LeaderboardItemBase.h"
#include "net/requests/LeaderboardRequests.h"

#include <QHash>
#include <QSet>

BOOST_DEFINE_ENUM_CLASS(LeaderboardState, Loading, Failed, Ready)

/// What the panels of ranked managers share: each board is fetched once and kept, and only the one that was asked
/// for last is drawn. LeaderboardTable.qml shows any of them.
class LeaderboardBase {
public:
    struct View {
        bool panel = false;
        QString title;
        LeaderboardState state = LeaderboardState::Loading;
        std::vector<LeaderboardItemBase> items;
        LeaderboardItemBase playerItem;
    } view;

    LeaderboardBase();

    /// Makes the board's next showing fetch it again.
    void ResetKey(const QString& key) { _responseDic.remove(key); }

protected:
    using Fetch = std::function<Task<std::optional<LeaderboardData>>()>;

    static QString KeyOf(LeagueType league, LeaderPeriodType period);

    /// Entry i of `prizes` goes to row i.
    Task<> Show(QString key, std::vector<RewardDto> prizes, Fetch fetch);

private:
    Task<> Load(QString key, Fetch fetch);
    void Draw();

    QHash<QString, LeaderboardData> _responseDic;
    QSet<QString> _inProgress;
    QString _selected;
    std::vector<RewardDto> _prizes;
    Subscription _matchPlayed;
};

BOOST_DESCRIBE_STRUCT(LeaderboardBase::View, (), (panel, title, state, items, playerItem))
