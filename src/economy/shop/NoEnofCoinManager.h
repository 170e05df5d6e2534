#pragma once

#include "engine/scene/SceneSingleton.h"

#include <QString>

/// The prompt that says how many gems are missing, and offers the way to the shop. The interface calls gems "کوین".
class NoEnofCoinManager : public SceneSingleton<NoEnofCoinManager> {
public:
    struct View {
        bool panel = false;
        QString desc;
    } view;

    NoEnofCoinManager();

    void GoToShop();
    void Close();

private:
    void Initialize(int remain);
};
BOOST_DESCRIBE_STRUCT(NoEnofCoinManager::View, (), (panel, desc))
BOOST_DESCRIBE_STRUCT(NoEnofCoinManager, (), (GoToShop, Close))
