/*
 * Creates the components for notices, navigation, sound, settings, pictures, analytics and
 * adverts. It runs second, right after core, so the features added later find them in place:
 * ConfirmPaymentManager, for one, is what booster and skill purchases use to ask the user.
 */
#include "app/scene/GameScene.h"

#include "economy/ads/TapsellManager.h"
#include "engine/scene/Scene.h"
#include "engine/services/TimedAdPanel.h"
#include "shell/analytics/ActivePanelLogger.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/navigation/HeaderManager.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/pictures/PictureDownloads.h"
#include "shell/settings/SettingsManager.h"
#include "ui/TextFormat.h"

void AddShellComponents(Scene& scene)
{
    scene.Add<LocalNotificationManager>();
    scene.Add<ConfirmPaymentManager>();
    scene.Add<CanvasManager>();
    scene.Add<HeaderManager>();
    scene.Add<TextFormat>();

    scene.Add<AudioManager>();
    scene.Add<SoundManager>();
    scene.Add<SettingsManager>();
    scene.Add<PictureDownloads>();
    scene.Add<StarterAnalyticsLogger>();
    scene.Add<ActivePanelLogger>();

    // On the desktop one panel stands for both ad networks.
    auto& adPanel = scene.Add<TimedAdPanel>();
    // The panel has to be created first because both arguments refer to it. One object fills both
    // places, so the two networks share its state.
    scene.Add<TapsellManager>(adPanel, adPanel);
}
