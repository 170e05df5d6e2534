/*
 * Turns the record of another club into the contents of the profile panel. Records come from two
 * events with the same arguments, one for a manager that the user opened and one from the team
 * analysis, and both end in `Initialize`. It checks the record first, lets the setters fill the
 * view part by part, and opens the panel last. The likes are handed to `LikeManager`, which keeps
 * them in its own view.
 */
#include "shell/publicprofile/ViewUserAccountManager.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "core/data/CareerStatsConverter.h"
#include "core/model/Squad.h"
#include "engine/assets/Pictures.h"
#include "engine/reflect/EnumParser.h"
#include "match/analysis/TeamAnalysingV2.h"
#include "season/reference/TeamLogoHolder.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/publicprofile/LikeManager.h"
#include "shell/publicprofile/ViewUserAccountController.h"

ViewUserAccountManager::ViewUserAccountManager()
{
    Listen(ViewUserAccountController::OnResponse, &ViewUserAccountManager::Initialize);
    Listen(TeamAnalysingV2::OnAnalyze, &ViewUserAccountManager::Initialize);
}

void ViewUserAccountManager::Initialize(const ViewUserAccountResponse& response, bool isAi)
{
    // A manager's record without a device id counts as not found. The return comes before any
    // change, so the panel keeps what it had. A computer's team is not held to this.
    if (!isAi && response.squad.deviceId.isEmpty()) {
        LocalNotificationManager::Ins().Warning("اطلاعات اکانت یافت نشد");
        return;
    }

    SetTeam(response.team.teamUniqId, response.team.teamName);
    InitializePlayers(response.squad, response.team);
    SetOverall(response.squad.formationOverall, response.squad.squadOverall);
    SetHeadcoach(response.currentHeadcoach);
    view.isAi = isAi;
    // For a computer's team the likes, trophies and badges keep the values of the manager shown
    // before, so a view has to look at `isAi` before it shows them.
    if (!isAi) {
        LikeManager::Ins().Initialize(response.squad.deviceId, response.likes, response.isLiked);
        SetAchievements(response);
    }
    view.username = response.nickname;
    view.panel = true;
}

void ViewUserAccountManager::SetTeam(const QString& teamId, const QString& teamNameFa)
{
    // An opponent in the World Cup is a nation.
    view.teamLogo = Pictures::OrDefault("flags/" + teamId.toLower(), TeamLogoHolder::GetTeamLogo(teamId));
    view.teamName = teamNameFa;
}

void ViewUserAccountManager::InitializePlayers(const SquadCollection& squad, const TeamCollection& team)
{
    // The server sends the formation by name. The parsed value serves twice: it places the eleven
    // on the board and gives the Persian name.
    const auto formation = EnumParser<FormationType>::Parse(team.formationType);
    view.onBoardPlayers =
        BoardCard::Eleven(Squad::FromServer(squad).OnBoardPlayers(), Formation(formation), {.showSituations = true});
    view.formationType = FormationManager::FormationToPersian(formation);
    view.tacticType = TacticManager::TacticTypeToPersian(team.tacticType);
}

void ViewUserAccountManager::SetOverall(int formationOverallValue, int squadOverallValue)
{
    view.formationOverall = formationOverallValue;
    view.squadOverall = squadOverallValue;
}

/// A coach who is not on offer, and the default one, get the frame of the lowest rarity.
void ViewUserAccountManager::SetHeadcoach(const QString& headcoachId)
{
    view.headcoach = StaffSmallItem::Of(StaffType::HeadCoach, headcoachId);
}

void ViewUserAccountManager::SetAchievements(const ViewUserAccountResponse& response)
{
    // Either part of the record may be absent, and a default one then stands in.
    const GameplayStruct gameplay = response.gameplay.value_or(GameplayStruct{});
    // A copy, because the response is constant and the entries may be replaced below.
    UserCareerStats career = response.careerStats.value_or(UserCareerCollection{}).stats;

    // An older account has only its totals.
    if (career.Entries.empty())
        career = CareerStatsConverter::Convert(gameplay);

    view.trophies = TrophyCabinet::Of(career);
    // Badges come from the totals even when the career has entries of its own.
    view.badges = ProfileBadgeManager::Badges(gameplay);
}
