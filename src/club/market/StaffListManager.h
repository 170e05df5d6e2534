#pragma once

#include "club/market/StaffDetailsItem.h"
#include "club/market/StaffMenuManager.h"
#include "shell/navigation/CanvasType.h"

/// The candidates of the staff market's open tab.
class StaffListManager : public SceneSingleton<StaffListManager> {
public:
    struct View {
        std::vector<StaffDetailsItem> items;
        /// The screen that the market was opened from.
        CanvasType backButton = CanvasType::Club;
    } view;

    StaffListManager();

    void OpenFromClub(StaffMenuType tab) { OpenFromClubPanel(CanvasType::Club, tab); }
    void OpenFromFormation(StaffMenuType tab) { OpenFromClubPanel(CanvasType::Formation, tab); }

private:
    void OpenFromClubPanel(CanvasType backCanvas, StaffMenuType tab);
    void Refresh();
};

BOOST_DESCRIBE_STRUCT(StaffListManager::View, (), (items, backButton))
BOOST_DESCRIBE_STRUCT(StaffListManager, (), (OpenFromClub, OpenFromFormation))
