#pragma once

#include "core/model/ClubEnums.h"
#include "shell/navigation/NavigationBase.h"

/// In the order of `StaffType`. Only the first three have offers, and so a tab.
BOOST_DEFINE_ENUM_CLASS(StaffMenuType, HeadCoach, TrainingCoach, Doctor, Analyst, Pyschologist)

/// The tabs of the staff market.
class StaffMenuManager : public NavigationBase<StaffMenuManager, StaffMenuType> {
public:
    StaffType Kind() const { return static_cast<StaffType>(view.current); }
};
BOOST_DESCRIBE_STRUCT(StaffMenuManager, (), (SwitchTo))
