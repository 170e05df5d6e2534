#pragma once

#include "club/staff/StaffManager.h"
#include "core/data/DataManager.h"

/// Runs down the contract of one post after a match.
template <StaffType Type, class Post>
struct MatchStaffManager {
    /// The member on duty has worked one more match, which may have been the contract's last.
    static Task<> Initialize()
    {
        StaffItem& slot = DataManager::data->facility.staff[Type];
        if (slot.IsDefault() || slot.GetCurrentDuration() <= 0)
            co_return;
        slot.list.SetValue(slot.current, slot.GetCurrentDuration() - 1);
        if (slot.GetCurrentDuration() == 0)
            co_await Post::Ins().Initialize();
    }
};

using MatchHeadcoachManager = MatchStaffManager<StaffType::HeadCoach, HeadcoachManager>;
using MatchTrainingCoachManager = MatchStaffManager<StaffType::TrainingCoach, TrainingCoachManager>;
using MatchDoctorManager = MatchStaffManager<StaffType::Doctor, DoctorManager>;
