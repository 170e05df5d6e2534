#pragma once

#include "engine/scene/SceneSingleton.h"
#include "net/records/ViewUserAccountResponse.h"
#include "season/calendar/ScheduledMatch.h"

/// Shows the opponent of the user's next match, for gems. The fixture that was paid for last opens again for free.
class TeamAnalysingV2 : public SceneSingleton<TeamAnalysingV2> {
public:
    /// The opponent's record, and true: it is a computer team's.
    static inline Event<const ViewUserAccountResponse&, bool> OnAnalyze;

    struct View {
        /// 0 hides the price.
        int analyzeCost = 0;
        QString analyzeTxt;
    } view;

    TeamAnalysingV2();

    void StartAnalyze();

private:
    void Initialize();
    Task<> ShowOpponent(ScheduledMatch match);

    TaskScope _showing;
};

BOOST_DESCRIBE_STRUCT(TeamAnalysingV2::View, (), (analyzeCost, analyzeTxt))
BOOST_DESCRIBE_STRUCT(TeamAnalysingV2, (), (StartAnalyze))
