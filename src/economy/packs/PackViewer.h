#pragma once

#include "club/player/PlayerCardController.h"
#include "economy/packs/Pack.h"
#include "engine/scene/SceneSingleton.h"

/// Shows every player that a pack can give, and marks those that it will not give again.
class PackViewer : public SceneSingleton<PackViewer> {
public:
    struct View {
        bool panel = false;
        QString title;
        std::vector<PlayerCardController> list;
    } view;

    void Initialize(const Pack& pack);
    void Close() { view.panel = false; }
};
BOOST_DESCRIBE_STRUCT(PackViewer::View, (), (panel, title, list))
BOOST_DESCRIBE_STRUCT(PackViewer, (), (Close))
