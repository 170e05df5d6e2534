/*
 * Declares the panel's state and the steps that fill it. One `Initialize` serves both kinds of
 * club, and the private setters each write their own part of `view`, which the description at the
 * end opens to the views. Only `Close` can be called from there, since records arrive through
 * events.
 */
#pragma once

#include "club/gameplan/BoardCard.h"
#include "club/staff/StaffSmallItem.h"
#include "engine/scene/SceneSingleton.h"
#include "net/records/ViewUserAccountResponse.h"
#include "season/career/TrophyCabinet.h"
#include "shell/account/ProfileBadgeManager.h"

/// Shows another club: a manager's, with likes and achievements, or a computer opponent's without them.
class ViewUserAccountManager : public SceneSingleton<ViewUserAccountManager> {
public:
    struct View {
        bool panel = false;
        // Tells a view to leave out the trophies and badges, which a computer's record does not
        // renew.
        bool isAi = false;
        QString teamLogo;
        QString teamName;
        QString username;
        int formationOverall = 0;
        int squadOverall = 0;
        // This and the tactic are Persian names ready to show, not the names of the enumeration.
        QString formationType;
        QString tacticType;
        StaffSmallItem headcoach;
        std::vector<BoardCard> onBoardPlayers;
        TrophyCabinet trophies;
        std::vector<ProfileBadgeItem_Leaderboard> badges;
    } view;

    ViewUserAccountManager();

    void Initialize(const ViewUserAccountResponse& response, bool isAi);
    // The contents stay until the next accepted record overwrites them.
    void Close() { view.panel = false; }

private:
    void SetTeam(const QString& teamId, const QString& teamNameFa);
    void InitializePlayers(const SquadCollection& squad, const TeamCollection& team);
    void SetOverall(int formationOverallValue, int squadOverallValue);
    void SetHeadcoach(const QString& headcoachId);
    void SetAchievements(const ViewUserAccountResponse& response);
};

BOOST_DESCRIBE_STRUCT(ViewUserAccountManager::View, (),
                      (panel, isAi, teamLogo, teamName, username, formationOverall, squadOverall, formationType,
                       tacticType, headcoach, onBoardPlayers, trophies, badges))
BOOST_DESCRIBE_STRUCT(ViewUserAccountManager, (), (Close))
