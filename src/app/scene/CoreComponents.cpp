/*
 * Creates what the game starts with: the network clients, the data manager, the start-up panels
 * and the configuration. BuildGameScene calls it first, so these components exist before those of
 * the other features and hear shared events ahead of them.
 */
#include "app/scene/GameScene.h"

#include "core/data/DataManager.h"
#include "core/data/ResourceCollectAnimator.h"
#include "engine/scene/Scene.h"
#include "net/GetCurrentTime.h"
#include "net/requests/GetUserAccount.h"
#include "net/requests/RegisterTeam.h"
#include "net/transport/HClientV2.h"
#include "net/transport/HClientV3.h"
#include "shell/startup/Bootstrapper.h"
#include "shell/startup/ConfigManager.h"
#include "shell/startup/ConnectionPanel.h"
#include "shell/startup/DisconnectPanel.h"
#include "shell/startup/LoadingPanel.h"
#include "shell/startup/MaintanceManager.h"
#include "shell/startup/MetricsActivator.h"
#include "shell/startup/StartupFlow.h"
#include "shell/startup/VersionController.h"

namespace {

/// With its two fixed pauses, the bar takes about two seconds.
constexpr LoadingDurations QuickBar{
    .fakeProgressDuration = 0.3f, .authenticationDuration = 0.2f, .finalDuration = 0.1f};

} // namespace

void AddCoreComponents(Scene& scene)
{
    // A plain static call, not a component: it runs before this function adds its first one.
    MetricsActivator::Activate();
    scene.Add<Bootstrapper>();

    scene.Add<HClientV3>();
    scene.Add<HClientV2>();
    scene.Add<GetCurrentTime>();
    scene.Add<DataManager>();
    scene.Add<ResourceCollectAnimator>();

    // The three durations add up to 0.6 seconds (0.3 + 0.2 + 0.1), so the fixed pauses account for
    // the other 1.4 or so.
    scene.Add<ConnectionPanel>(QuickBar);
    scene.Add<DisconnectPanel>();
    scene.Add<StartupFlow>();

    scene.Add<LoadingPanel>();
    scene.Add<GetUserAccount>();
    scene.Add<RegisterTeam>();
    scene.Add<VersionController>();
    scene.Add<MaintanceManager>();
    scene.Add<ConfigManager>();
}
