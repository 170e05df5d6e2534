#pragma once

#include "club/staff/StaffSlot.h"
#include "engine/scene/SceneSingleton.h"

class HeadcoachManager : public SceneSingleton<HeadcoachManager>, public StaffSlot {
public:
    /// The four boosts of the coach on duty; empty when there is none.
    static inline Event<const std::vector<int>&> OnSendOverall;

    HeadcoachManager() : StaffSlot(StaffType::HeadCoach, CampaignConditionType::UseHeadcoach) {}

    QString UseHeadCoach() const { return Use(); }

private:
    void Refresh() override;
};

class TrainingCoachManager : public SceneSingleton<TrainingCoachManager>, public StaffSlot {
public:
    TrainingCoachManager() : StaffSlot(StaffType::TrainingCoach, CampaignConditionType::UseTrainingCoach) {}

    QString UseTrainingCoach() const { return Use(); }
};

class DoctorManager : public SceneSingleton<DoctorManager>, public StaffSlot {
public:
    DoctorManager() : StaffSlot(StaffType::Doctor, CampaignConditionType::UseDoctor) {}

    QString UseDoctor() const { return Use(); }
};

/// Loads the staff on offer, and keeps the three posts in step with the account.
class StaffManager : public SceneSingleton<StaffManager> {
public:
    StaffManager();

    Task<> Initialize();
};

BOOST_DESCRIBE_STRUCT(HeadcoachManager, (), ())
BOOST_DESCRIBE_STRUCT(TrainingCoachManager, (), ())
BOOST_DESCRIBE_STRUCT(DoctorManager, (), ())
