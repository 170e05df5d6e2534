#pragma once

#include "core/model/ClubEnums.h"
#include "engine/assets/Pictures.h"

/// The picture keys of the staff's portraits. An id without one gets the default of its kind.
namespace StaffHelper {

inline QString GetIcon(StaffType type, const QString& id)
{
    const QString folder = type == StaffType::HeadCoach       ? "Pics/CoachIcon/"
                           : type == StaffType::TrainingCoach ? "Pics/TrainingCoachIcon/"
                                                              : "Pics/DoctorIcon/";
    return Pictures::OrDefault(folder + id, folder + "default");
}

} // namespace StaffHelper
