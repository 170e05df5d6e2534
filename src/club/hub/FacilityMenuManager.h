#pragma once

#include "shell/navigation/CanvasType.h"
#include "shell/navigation/NavigationBase.h"

BOOST_DEFINE_ENUM_CLASS(FacilityMenuType, Stadium, Staff, Equipments)

/// The tabs that lead from the stadium screen to the staff market and back. Equipment has no screen, and so no tab.
class FacilityMenuManager : public NavigationBase<FacilityMenuManager, FacilityMenuType> {
public:
    FacilityMenuManager();

private:
    void Open(FacilityMenuType type);
    void MarkTabOf(CanvasType screen);
};
BOOST_DESCRIBE_STRUCT(FacilityMenuManager, (), (SwitchTo))
