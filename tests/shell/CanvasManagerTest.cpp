/*
 * Checks that a switch to a canvas type without a screen changes nothing and raises no event,
 * while a type with a screen still switches.
 */
#include "shell/navigation/CanvasManager.h"
#include "engine/reflect/EnumParser.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(CanvasManager, ASwitchToATypeWithoutAScreenLeavesTheScreenAndItsFrameAsTheyWere)
{
    Scene scene;
    CanvasManager& canvas = scene.Add<CanvasManager>();
    canvas.SwitchCanvas(CanvasType::Formation);
    int switches = 0;
    // Subscribed after the switch to Formation, so that this one is not counted.
    const Subscription counting = CanvasManager::OnCanvasShown.Subscribe([&](CanvasType) { ++switches; });

    using enum CanvasType;
    for (const CanvasType type : {Match, Knockout, StandingEnergy, OnlineVersus, PackModes}) {
        canvas.SwitchCanvas(type);
        EXPECT_EQ(canvas.view.current, Formation) << EnumName(type).toStdString();
        EXPECT_TRUE(canvas.view.msgs && canvas.view.account);
    }
    EXPECT_EQ(switches, 0);

    // A working switch at the end proves that the refused ones did not leave the manager stuck.
    canvas.SwitchCanvas(Compotiton);
    EXPECT_EQ(canvas.view.current, Compotiton);
    EXPECT_FALSE(canvas.view.msgs);
}

} // namespace
