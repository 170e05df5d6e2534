/*
 * Loads the staff lists from the configuration and finds members in them by id, by the account's
 * current contract or by team strength. The lookups return pointers into the static lists, so none
 * may be kept across another InitializeStaffData call.
 */
#include "club/staff/StaffCatalogue.h"

#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "engine/base/Random.h"

namespace {

/// The overalls of the teams that get the first head coach and the last.
constexpr float WeakestTeam = 46;
constexpr float StrongestTeam = 106;

const HeadcoachDetails* HeadcoachAt(int index)
{
    return HasIndex(StaffCatalogue::Headcoaches, index) ? &StaffCatalogue::Headcoaches[index] : nullptr;
}

} // namespace

void StaffCatalogue::InitializeStaffData(const GameConfig& config)
{
    // The right-hand tuple is built in full before std::tie assigns anything, so an Entry that
    // throws leaves the old lists untouched.
    std::tie(Headcoaches, TrainingCoaches, Doctors) =
        std::tuple{config.staff.Entry<decltype(Headcoaches)>("Headcoach"),
                   config.staff.Entry<decltype(TrainingCoaches)>("TrainingCoach"),
                   config.staff.Entry<decltype(Doctors)>("Doctor")};
}

const StaffDetails* StaffCatalogue::GetStaffById(StaffType type, const QString& id)
{
    switch (type) {
    case StaffType::HeadCoach:
        return GetHeadcoachById(id);
    case StaffType::TrainingCoach:
        return FindBy(TrainingCoaches, &StaffDetails::id, id);
    case StaffType::Doctor:
        return FindBy(Doctors, &StaffDetails::id, id);
    default:
        return nullptr;
    }
}

const HeadcoachDetails* StaffCatalogue::GetHeadcoachById(const QString& id)
{
    return FindBy(Headcoaches, &StaffDetails::id, id);
}

const HeadcoachDetails* StaffCatalogue::GetCurrentHeadcoach(const Staff& staff)
{
    return GetHeadcoachById(staff.headCoach.current);
}

const TrainingCoachDetails* StaffCatalogue::GetCurrentTrainingCoach(const Staff& staff)
{
    return FindBy(TrainingCoaches, &StaffDetails::id, staff.trainingCoach.current);
}

const DoctorDetails* StaffCatalogue::GetCurrentDoctor(const Staff& staff)
{
    return FindBy(Doctors, &StaffDetails::id, staff.doctor.current);
}

const HeadcoachDetails* StaffCatalogue::GetRandomHeadcoach(int overall)
{
    // With 11 coaches, an overall of 76 gives (76 - 46) / (106 - 46) = 0.5 and index 5. The cast
    // drops the fraction, so 105 gives 9.83 and index 9, one short of the last coach.
    const float strength = InverseLerp(WeakestTeam, StrongestTeam, static_cast<float>(overall));
    return HeadcoachAt(static_cast<int>(strength * static_cast<float>(Count(Headcoaches) - 1)));
}

const HeadcoachDetails* StaffCatalogue::GetRandomHeadcoach()
{
    // With an empty list, HeadcoachAt turns any index into null.
    return HeadcoachAt(Random::Range(0, Count(Headcoaches)));
}
