#pragma once

#include "engine/scene/SceneSingleton.h"
#include "shell/navigation/CanvasType.h"

#include <optional>

/// Decides which main screen shows. Routes.qml says which view each screen is; a type without a screen is ignored.
class CanvasManager : public SceneSingleton<CanvasManager> {
public:
    /// Which optional counters the header shows: training tokens, analysis tokens, energy.
    static inline Event<bool, bool, bool> OnActiveResources;
    static inline Event<> OnUpdateGameplan;

    /// For components that act when their screen appears or goes. Switching to the same screen raises both.
    static inline Event<CanvasType> OnCanvasShown;
    static inline Event<CanvasType> OnCanvasHidden;

    struct View {
        std::optional<CanvasType> current;
        bool shop = false;
        bool msgs = false;
        bool account = false;
    } view;

    void SwitchCanvas(CanvasType type);
    void CloseShop();

    std::optional<CanvasType> LasrController() const { return view.current; }

private:
    void UpdateFrame(CanvasType type);
};

BOOST_DESCRIBE_STRUCT(CanvasManager::View, (), (current, shop, msgs, account))
BOOST_DESCRIBE_STRUCT(CanvasManager, (), (SwitchCanvas, CloseShop))
