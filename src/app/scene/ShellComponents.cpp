#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "shell/navigation/CanvasManager.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

void AddShellComponents(Scene& scene)
{
    scene.Add<LocalNotificationManager>();
    scene.Add<ConfirmPaymentManager>();
    scene.Add<CanvasManager>();
}
