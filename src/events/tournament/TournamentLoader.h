#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/tournament/TournamentCountdown.h"

/// The panel of one tournament event: where the user signs up, and is sent on to play.
class TournamentLoader : public SceneSingleton<TournamentLoader> {
public:
    static inline Event<> OnGetLeaderboard;

    struct View {
        bool panel = false;
        QString title;
        QString icon;
        QString imageUrl;
        QString timerTxt;
        TournamentPhase phase = TournamentPhase::Upcoming;
        int cost = 0;
        int playerPoints = 0;
        /// Shows in place of the play button until the user has registered.
        bool signupPanel = false;
    } view;

    const TournamentDto& Shown() const { return _tournament; }

    void Initialize(TournamentDto tournament);
    void UptadePoints();

    void RegisterTournament();
    void FindMatch();
    void ClosePanel() { view.panel = false; }

private:
    Task<> Register(TournamentDto tournament);

    TournamentDto _tournament;
    TournamentCountdown _countDown;
};

BOOST_DESCRIBE_STRUCT(TournamentLoader::View, (),
                      (panel, title, icon, imageUrl, timerTxt, phase, cost, playerPoints, signupPanel))
BOOST_DESCRIBE_STRUCT(TournamentLoader, (), (RegisterTournament, FindMatch, ClosePanel))
