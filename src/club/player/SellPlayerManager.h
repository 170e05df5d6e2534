#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// The panel that names a card's price and, once the user agrees, sells it.
class SellPlayerManager : public SceneSingleton<SellPlayerManager> {
public:
    /// Raised with false after a sale, as the details have no card left to show.
    static inline Event<bool> OnCloseDetailPanel;

    struct View {
        bool panel = false;
        QString description;
        PlayerCardController playerCardController;
    } view;

    SellPlayerManager();

    void Initialize(PlayerPtr player);
    Task<> Accept();
    void Close() { view.panel = false; }
};

BOOST_DESCRIBE_STRUCT(SellPlayerManager::View, (), (panel, description, playerCardController))
BOOST_DESCRIBE_STRUCT(SellPlayerManager, (), (Accept, Close))
