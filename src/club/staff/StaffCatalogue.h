#pragma once

#include "club/staff/StaffDetails.h"
#include "core/config/GameConfig.h"
#include "core/model/Facility.h"

/// The staff on offer, in the order of the configuration. Every lookup gives null for nobody.
class StaffCatalogue {
public:
    /// The weakest first.
    static inline std::vector<HeadcoachDetails> Headcoaches;
    static inline std::vector<TrainingCoachDetails> TrainingCoaches;
    static inline std::vector<DoctorDetails> Doctors;

    /// Replaces all three lists, or raises an error and replaces none.
    static void InitializeStaffData(const GameConfig& config);

    static const StaffDetails* GetStaffById(StaffType type, const QString& id);
    static const HeadcoachDetails* GetHeadcoachById(const QString& id);

    // Who is on duty.
    static const HeadcoachDetails* GetCurrentHeadcoach(const Staff& staff);
    static const TrainingCoachDetails* GetCurrentTrainingCoach(const Staff& staff);
    static const DoctorDetails* GetCurrentDoctor(const Staff& staff);

    /// The coach of a computer team: the stronger the team, the later in the list.
    static const HeadcoachDetails* GetRandomHeadcoach(int overall);
    static const HeadcoachDetails* GetRandomHeadcoach();
};
