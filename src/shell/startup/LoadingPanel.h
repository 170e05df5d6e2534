#pragma once

#include "engine/scene/SceneSingleton.h"

/// The busy overlay. It counts nothing: the last caller wins.
class LoadingPanel : public SceneSingleton<LoadingPanel> {
public:
    struct View {
        bool panel = false;
    } view;

    LoadingPanel();

    void Active(bool isActive = true) { view.panel = isActive; }
    void Deactive() { Active(false); }
};

BOOST_DESCRIBE_STRUCT(LoadingPanel::View, (), (panel))
BOOST_DESCRIBE_STRUCT(LoadingPanel, (), ())
