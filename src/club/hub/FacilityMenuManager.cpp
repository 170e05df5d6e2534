/*
 * Links the tabs and the screens in both directions: a tab switch opens a screen, and a shown
 * screen marks its tab, however it was reached.
 */
#include "club/hub/FacilityMenuManager.h"

#include "club/market/StaffListManager.h"
#include "shell/navigation/CanvasManager.h"

FacilityMenuManager::FacilityMenuManager()
{
    Listen(OnSwitch, &FacilityMenuManager::Open);
    Listen(CanvasManager::OnCanvasShown, &FacilityMenuManager::MarkTabOf);
}

void FacilityMenuManager::Open(FacilityMenuType type)
{
    // Equipments matches neither branch and opens nothing.
    if (type == FacilityMenuType::Stadium)
        CanvasManager::Ins().SwitchCanvas(CanvasType::Stadium);
    else if (type == FacilityMenuType::Staff)
        StaffListManager::Ins().OpenFromClub(StaffMenuType::HeadCoach);
}

// Other screens leave the last mark in place. The mark is set directly, not through SwitchTo.
void FacilityMenuManager::MarkTabOf(CanvasType screen)
{
    if (screen == CanvasType::Stadium)
        view.current = FacilityMenuType::Stadium;
    else if (screen == CanvasType::Staff)
        view.current = FacilityMenuType::Staff;
}
