/*
 * Creates the facility, stadium, staff, fusing, booster, skill and analysis components. Most take
 * no arguments; the two fuse managers are given a selection component, which fixes the order of
 * creation inside those lines. The squad group runs just before this one, so its components
 * already exist.
 */
#include "app/scene/GameScene.h"

#include "club/addons/AddOnRandomManager.h"
#include "club/addons/AddOnSelectManager.h"
#include "club/addons/AddOnSuccessPanel.h"
#include "club/addons/PlayerBoosterManager.h"
#include "club/addons/PlayerSkillManager.h"
#include "club/fuse/BoosterFuseManager.h"
#include "club/fuse/FuseManager.h"
#include "club/fuse/FuseSelectPlayerManager.h"
#include "club/hub/FacilityMenuManager.h"
#include "club/market/StaffDetailsManager.h"
#include "club/market/StaffListManager.h"
#include "club/stadium/FanbaseManager.h"
#include "club/stadium/StadiumDetailManager.h"
#include "club/stadium/StadiumMenuManager.h"
#include "club/stadium/StadiumPurchaseManager.h"
#include "club/stadium/StadiumSelectionManager.h"
#include "club/stadium/StadiumTicketPrice.h"
#include "engine/scene/Scene.h"
#include "match/analysis/AbstractAnalyzeController.h"
#include "match/analysis/AnalyzeFreeTokenHandler.h"
#include "match/analysis/AnalyzeManager.h"

void AddClubComponents(Scene& scene)
{
    scene.Add<FacilityMenuManager>();

    scene.Add<FanbaseManager>();
    scene.Add<StadiumManager>();
    scene.Add<StadiumPurchaseManager>();
    scene.Add<StadiumDetailManager>();
    scene.Add<StadiumSelectionManager>();
    scene.Add<StadiumTicketPrice>();
    scene.Add<StadiumMenuManager>();

    scene.Add<StaffMenuManager>();
    scene.Add<StaffListManager>();
    scene.Add<StaffDetailsManager>();

    // The inner Add runs first, because its result is the argument of the outer one.
    // FuseSelectPlayerManager therefore exists before FuseManager is built and stands ahead of it
    // as a listener.
    scene.Add<FuseManager>(scene.Add<FuseSelectPlayerManager>());
    scene.Add<BoosterFuseManager>(scene.Add<BoosterFuseSelectPlayerManager>());

    scene.Add<PlayerBoosterManager>();
    scene.Add<PlayerSkillManager>();
    // The button's AddSlot passes its card to the BoosterFuseManager created above.
    scene.Add<AddBoosterButtonManager>();
    scene.Add<AddSkillButtonManager>();
    scene.Add<BoosterRandomManager>();
    scene.Add<BoosterSelectManager>();
    scene.Add<SkillRandomManager>();
    scene.Add<SkillSelectManager>();
    // The random and select managers reach this panel when the user acts, not in their
    // constructors, so it can be created after them.
    scene.Add<AddOnSuccessPanel>();

    scene.Add<AnalyzeManager>();
    scene.Add<AnalyzeMenuManager>();
    scene.Add<BasicAnalyzeController>();
    scene.Add<AdvanceAnalyzeController>();
    scene.Add<AnalyzeFreeTokenHandler>();
    scene.Add<AnalyzeAlert>();
}
