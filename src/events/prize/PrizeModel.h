#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <vector>

struct PrizeModel_Winners {
    /// The public id that opens the winner's profile.
    QString deviceId;
    QString nickName;
    QString teamName;
    QString teamId;
    QString code;
};

/// The prize draw: the entry "Prize" of the configuration's section `prize`.
struct PrizeModel {
    /// The key of the user's codes.
    QString id;
    QString title;
    QString desc;
    /// The leaderboard points that earn a ticket.
    int prizeDevide = 0;
    QString imageUrl;
    QString socialUrl;
    /// Whether the user's codes may be shown.
    bool activeCodes = false;
    /// Whether the draw is on at all.
    bool activePrizeButton = false;
    /// Whether the winners are published.
    bool activeWinner = false;
    std::vector<PrizeModel_Winners> winners;

    int TicketsFor(int points) const { return prizeDevide == 0 ? 0 : points / prizeDevide; }
};

BOOST_DESCRIBE_STRUCT(PrizeModel_Winners, (), (deviceId, nickName, teamName, teamId, code))
BOOST_DESCRIBE_STRUCT(PrizeModel, (),
                      (id, title, desc, prizeDevide, imageUrl, socialUrl, activeCodes, activePrizeButton, activeWinner,
                       winners))
