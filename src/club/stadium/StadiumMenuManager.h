#pragma once

#include "core/model/ClubEnums.h"
#include "shell/navigation/NavigationBase.h"

/// The tabs of a stadium's facilities.
class StadiumMenuManager : public NavigationBase<StadiumMenuManager, StadiumMenuType> {};
BOOST_DESCRIBE_STRUCT(StadiumMenuManager, (), (SwitchTo))
