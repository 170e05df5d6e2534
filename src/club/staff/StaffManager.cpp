/*
 * Fills the catalogue when the data is ready, and checks the three posts one after another
 * whenever the staff is announced.
 */
#include "club/staff/StaffManager.h"

#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "shell/startup/ConfigManager.h"

void HeadcoachManager::Refresh()
{
    StaffSlot::Refresh();
    const HeadcoachDetails* coach = StaffCatalogue::GetCurrentHeadcoach(DataManager::data->facility.staff);
    // Raised after the base class has updated the view. The empty list tells listeners that no
    // boost applies.
    OnSendOverall.Raise(coach ? coach->boostOverall : std::vector<int>());
}

StaffManager::StaffManager()
{
    Listen(DataManager::OnDataReady, [] { StaffCatalogue::InitializeStaffData(ConfigManager::file); });
    Listen(DataManager::OnReciveStaff, &StaffManager::Initialize);
}

Task<> StaffManager::Initialize()
{
    co_await HeadcoachManager::Ins().Initialize();
    co_await TrainingCoachManager::Ins().Initialize();
    co_await DoctorManager::Ins().Initialize();
}
