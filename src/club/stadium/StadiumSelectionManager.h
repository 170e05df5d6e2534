#pragma once

#include "engine/scene/SceneSingleton.h"

/// The control that makes the stadium of the facilities panel the home ground.
class StadiumSelectionManager : public SceneSingleton<StadiumSelectionManager> {
public:
    struct View {
        bool selectBtn = false;
        QString selectTxt;
    } view;

    /// Whether the stadium is the home ground afterwards. Nothing is sent when it is already.
    static Task<bool> MakeHome(QString id);

    StadiumSelectionManager();

    Task<> SelectStadium();

private:
    void Initialize(const QString& id);
    void UpdateVisual();

    QString _id;
};

BOOST_DESCRIBE_STRUCT(StadiumSelectionManager::View, (), (selectBtn, selectTxt))
BOOST_DESCRIBE_STRUCT(StadiumSelectionManager, (), (SelectStadium))
