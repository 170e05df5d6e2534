#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/scene/SceneSingleton.h"

/// One club card of the chooser.
struct SwitchTeamController {
    QString teamUniqId;
    QString logo;
    QString teamName;
};

/// Lets the user pick the club whose crest the team wears: freely for a new club, and later for coins or a video.
class SwitchTeamManager : public SceneSingleton<SwitchTeamManager> {
public:
    /// The chosen club's crest and Persian name.
    static inline Event<const QString&, const QString&> OnSelectTeam;
    /// The chosen club's id.
    static inline Event<const QString&> OnChangeTeamId;

    struct View {
        bool panel = false;
        std::vector<SwitchTeamController> teams;
        /// The marked card, when the league that is listed has one. Nothing can be confirmed without it.
        std::optional<int> marked;
        /// The marked card is the club that the team wears. Confirming it changes nothing: it closes the chooser, and
        /// asks the server, the wallet and the ad network for nothing.
        bool isWorn = false;
        bool isFree = true;
        int price = 0;
        bool videoButton = false;
    } view;

    SwitchTeamManager();

    void Active();
    void Cancel() { view.panel = false; }
    void SelectTeam(int id);

    void Submit();
    Task<> Paid_Submit();
    Task<> Video_Submit();

private:
    void OnChangeLeague(LeagueType type);
    /// Each time the chooser opens, the club that the team wears is the one marked where its league is listed, so that
    /// a confirm untouched changes nothing.
    void MarkChosenClub();
    void DefaultTeam();
    std::optional<SwitchTeamController> Marked() const;
    Task<> PreSubmit(SwitchTeamController club, bool hasPrice);
    void Confirm(const SwitchTeamController& club);

    LeagueType _listed = LeagueType::Iran_PermierLeague;
    /// The card that was marked last, if any, and its league.
    std::optional<int> _id;
    LeagueType _type = LeagueType::Iran_PermierLeague;
};

BOOST_DESCRIBE_STRUCT(SwitchTeamController, (), (teamUniqId, logo, teamName))
BOOST_DESCRIBE_STRUCT(SwitchTeamManager::View, (), (panel, teams, marked, isWorn, isFree, price, videoButton))
BOOST_DESCRIBE_STRUCT(SwitchTeamManager, (), (Active, Cancel, SelectTeam, Submit, Paid_Submit, Video_Submit))
