/*
 * Creates the match simulator, the manual input and the match screens, with no arguments between
 * them. MatchSimulatorVisual is added first, so the input, control and result components come
 * behind it for an event they share.
 */
#include "app/scene/GameScene.h"

#include "engine/scene/Scene.h"
#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/screens/EmojiManager.h"
#include "match/screens/MatchControlsUI.h"
#include "match/screens/MatchResultUI.h"
#include "match/screens/MatchSimulateIntro.h"
#include "match/screens/MatchUIManager.h"
#include "match/screens/MatchVisualManager.h"

void AddMatchComponents(Scene& scene)
{
    scene.Add<MatchSimulatorVisual>();
    scene.Add<ManualInputController>();
    scene.Add<MatchControlsUI>();
    scene.Add<MatchVisualManager>();
    scene.Add<MatchUIManager>();
    scene.Add<MatchSimulateIntro>();
    scene.Add<MatchResultUI>();
    scene.Add<EmojiManager>();
}
