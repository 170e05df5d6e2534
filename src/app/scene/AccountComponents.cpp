/*
 * Creates the components for accounts, profiles, contact details and the choice of a first team.
 * BuildGameScene calls it third, so listeners from here come behind those of core and shell and
 * ahead of squad, club and the later groups. No component is passed to another, so moving a line
 * changes the listener order but no argument.
 */
#include "app/scene/GameScene.h"

#include "economy/counters/ResourceManager.h"
#include "engine/scene/Scene.h"
#include "match/analysis/TeamAnalysingV2.h"
#include "shell/account/AccountMenuManager.h"
#include "shell/account/BanUserManager.h"
#include "shell/account/ProfileGameplayDataManager.h"
#include "shell/account/ProfileManager.h"
#include "shell/account/ProfileTeamManager.h"
#include "shell/account/RenamePanel.h"
#include "shell/clubchooser/SwitchLeagueManager.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/contact/AccountRecovery.h"
#include "shell/contact/ChangeEmail.h"
#include "shell/contact/ChangePhoneNumber.h"
#include "shell/contact/ProfileContactRow.h"
#include "shell/notices/GameReminder.h"
#include "shell/publicprofile/LikeManager.h"
#include "shell/publicprofile/ViewUserAccountController.h"
#include "shell/publicprofile/ViewUserAccountManager.h"
#include "shell/social/AppReviewManager.h"
#include "shell/social/SocialManager.h"
#include "shell/starter/AccountNameManager.h"
#include "shell/starter/AccountTeamManager.h"
#include "shell/starter/AccountTeamNameManager.h"
#include "shell/starter/StarterManager.h"

void AddAccountComponents(Scene& scene)
{
    // This one comes from the economy headers but is created here, five groups before
    // AddEconomyComponents. That puts it ahead of the shop and pack components for an event they
    // share.
    scene.Add<ResourceManager>();

    scene.Add<StarterManager>();
    scene.Add<AccountNameManager>();
    scene.Add<AccountTeamManager>();
    scene.Add<AccountTeamNameManager>();
    scene.Add<SwitchLeagueManager>();
    scene.Add<SwitchTeamManager>();

    scene.Add<AccountMenuManager>();
    scene.Add<ProfileManager>();
    scene.Add<ProfileTeamManager>();
    scene.Add<ProfileGameplayDataManager>();
    scene.Add<ChangeNameManager>();
    scene.Add<ChangeTeamNameManager>();
    scene.Add<BanUserManager>();

    scene.Add<ProfileEmailManager>();
    scene.Add<ProfilePhoneNumberManager>();
    scene.Add<ChangeEmail>();
    scene.Add<ChangePhoneNumber>();
    scene.Add<RecoverAccountManager>();
    scene.Add<RecoverAccountByEmailManager>();

    scene.Add<ViewUserAccountController>();
    scene.Add<ViewUserAccountManager>();
    scene.Add<LikeManager>();
    // It comes from match/analysis, yet it is created two groups before AddClubComponents adds
    // AnalyzeManager and the other analysis components.
    scene.Add<TeamAnalysingV2>();

    scene.Add<SocialManager>();
    scene.Add<AppReviewManager>();
    scene.Add<GameReminder>();
}
