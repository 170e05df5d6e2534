#pragma once

#include "core/model/Progress.h"
#include "engine/scene/SceneSingleton.h"
#include "events/raid/FootballRaidConfigDto.h"

/// The card of one kind of raid.
struct FootballRaidItem {
    QString raidType;
    QString title;
    /// The picture that is named after the kind of raid, or the default one.
    QString banner;
    int enterFee = 0;
    QString enterResourceType;
    int totalReward = 0;
    QString rewardIcon;
    QString totalTeam;
    QString durationDay;
    QString playLimit;
    QString loseLimit;
    QString enter;
    bool isJoined = false;

    static FootballRaidItem Of(const FootballRaidConfigDto& raid, bool isJoined);
};
BOOST_DESCRIBE_STRUCT(FootballRaidItem, (),
                      (raidType, title, banner, enterFee, enterResourceType, totalReward, rewardIcon, totalTeam,
                       durationDay, playLimit, loseLimit, enter, isJoined))

/// The list of raids, and the way into one.
class FootballRaidManager : public SceneSingleton<FootballRaidManager> {
public:
    struct View {
        std::vector<FootballRaidItem> cards;
    } view;

    FootballRaidManager();

    /// Enters the user's raid of that kind, or else asks before paying for a new one.
    Task<> Open(QString raidType);

    /// The server charges whoever is in no raid of the kind, so the cards must know exactly when that is.
    void SetJoined(const QString& raidType, bool isJoined);

private:
    void Initialize(const FootballRaid& userData);
    Task<> Join(FootballRaidConfigDto raid);

    std::vector<FootballRaidConfigDto> _raids;
};

BOOST_DESCRIBE_STRUCT(FootballRaidManager::View, (), (cards))
BOOST_DESCRIBE_STRUCT(FootballRaidManager, (), (Open))
