#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/screens/MatchSide.h"

class Competition;

/// Before the kick-off: a short clip, and then the card of the match.
class MatchSimulateIntro : public SceneSingleton<MatchSimulateIntro> {
public:
    struct View {
        bool panel = false;
        bool matchDataPanel = false;
        QString leagueIcon;
        QString leagueTitle;
        QString stadiumName;
        MatchSide homeTeam;
        MatchSide awayTeam;
        int homePower = 0;
        int awayPower = 0;
    } view;

    /// Ends when the intro has, or is skipped.
    Task<> Initialize(std::shared_ptr<Competition> comps);
    void OnSkipClicked();

private:
    void SkipVideo();

    std::stop_source _cts;
};

BOOST_DESCRIBE_STRUCT(MatchSimulateIntro::View, (),
                      (panel, matchDataPanel, leagueIcon, leagueTitle, stadiumName, homeTeam, awayTeam, homePower,
                       awayPower))
BOOST_DESCRIBE_STRUCT(MatchSimulateIntro, (), (OnSkipClicked))
