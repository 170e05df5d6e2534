/*
 * Runs the ten feature builders on one scene, core first and contests last, which sets the
 * listener order between features.
 */
#include "app/scene/GameScene.h"

void BuildGameScene(Scene& scene)
{
    AddCoreComponents(scene);
    AddShellComponents(scene);
    AddAccountComponents(scene);
    AddSquadComponents(scene);
    AddClubComponents(scene);
    AddMatchComponents(scene);
    AddSeasonComponents(scene);
    AddEconomyComponents(scene);
    AddRewardsComponents(scene);
    AddContestsComponents(scene);
}
