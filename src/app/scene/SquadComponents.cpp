/*
 * Creates the game plan, player card and staff components. FormationManager and TacticManager are
 * added before FormationVisual and TacticVisual, so the managers hear a shared event first.
 */
#include "app/scene/GameScene.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/gameplan/GamePlanTeamManager.h"
#include "club/gameplan/GameplanLabels.h"
#include "club/gameplan/MoveCard.h"
#include "club/gameplan/OverallBadges.h"
#include "club/player/PlayerCardOpenDetails.h"
#include "club/player/PlayerDetailsManager.h"
#include "club/player/ReviveFormationStamina.h"
#include "club/player/RevivePlayerStaminaController.h"
#include "club/player/SellPlayerManager.h"
#include "club/player/StatsViewer.h"
#include "club/staff/StaffManager.h"
#include "engine/scene/Scene.h"

void AddSquadComponents(Scene& scene)
{
    scene.Add<GamePlanSquadManager>();
    scene.Add<GamePlanTeamManager>();
    scene.Add<FormationManager>();
    scene.Add<TacticManager>();
    scene.Add<FormationVisual>();
    scene.Add<TacticVisual>();
    scene.Add<FormationOverall>();
    scene.Add<SquadOverall>();
    scene.Add<HeadcoachOverall>();
    scene.Add<MoveCard>();
    scene.Add<ReviveFormationStamina>();

    scene.Add<PlayerCardOpenDetails>();
    scene.Add<PlayerDetailsManager>();
    // Booster and skill purchases show their result in this viewer; the components that sell them
    // are added in the next group, by AddClubComponents.
    scene.Add<StatsViewer>();
    scene.Add<RevivePlayerStaminaController>();
    scene.Add<SellPlayerManager>();

    // The three managers for single staff roles are added ahead of StaffManager.
    scene.Add<HeadcoachManager>();
    scene.Add<TrainingCoachManager>();
    scene.Add<DoctorManager>();
    scene.Add<StaffManager>();
}
