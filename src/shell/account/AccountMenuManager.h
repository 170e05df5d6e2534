#pragma once

#include "shell/navigation/NavigationBase.h"

BOOST_DEFINE_ENUM_CLASS(AccountMenuType, Profile, Task, DailyReward, Social, Invite, AccountInfo, Settings,
                        Achievements)

/// The tabs of the account screen, which reopens on the one shown last.
class AccountMenuManager : public NavigationBase<AccountMenuManager, AccountMenuType> {};

BOOST_DESCRIBE_STRUCT(AccountMenuManager, (), (SwitchTo))
