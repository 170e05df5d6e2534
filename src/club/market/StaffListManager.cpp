/*
 * Keeps the market's list in step with the open tab and with the staff data: an event from either
 * rebuilds all the cards. Opening the market also records which screen the back button returns to.
 */
#include "club/market/StaffListManager.h"

#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "shell/navigation/CanvasManager.h"

namespace {

std::vector<StaffDetailsItem> Cards(StaffType kind)
{
    const auto card = std::bind_front(StaffDetailsItem::Of, kind);
    switch (kind) {
    case StaffType::HeadCoach:
        return Map(StaffCatalogue::Headcoaches, card);
    case StaffType::TrainingCoach:
        return Map(StaffCatalogue::TrainingCoaches, card);
    case StaffType::Doctor:
        return Map(StaffCatalogue::Doctors, card);
    // Kinds without offers, such as the analyst's tab, give an empty list.
    default:
        return {};
    }
}

} // namespace

StaffListManager::StaffListManager()
{
    Listen(DataManager::OnReciveStaff, &StaffListManager::Refresh);
    Listen(StaffMenuManager::OnSwitch, &StaffListManager::Refresh);
}

void StaffListManager::OpenFromClubPanel(CanvasType backCanvas, StaffMenuType tab)
{
    // The tab is chosen before the screen is shown, so that the market opens on the requested
    // kind.
    StaffMenuManager::Ins().SwitchTo(tab);
    view.backButton = backCanvas;
    CanvasManager::Ins().SwitchCanvas(CanvasType::Staff);
}

void StaffListManager::Refresh()
{
    view.items = Cards(StaffMenuManager::Ins().Kind());
}
