#pragma once

#include "core/model/Progress.h"
#include "engine/scene/SceneSingleton.h"

/// The user's leaderboard points, and the tickets for the prize draw that they have earned.
class LeaderboardTicketManager : public SceneSingleton<LeaderboardTicketManager> {
public:
    struct View {
        QString title;
        QString desc;
        int points = 0;
        int tickets = 0;
    } view;

    LeaderboardTicketManager();

private:
    void Initialize(const LeaderboardTicket& ticket);
};

BOOST_DESCRIBE_STRUCT(LeaderboardTicketManager::View, (), (title, desc, points, tickets))
BOOST_DESCRIBE_STRUCT(LeaderboardTicketManager, (), ())
