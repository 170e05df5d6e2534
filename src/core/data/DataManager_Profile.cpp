/*
 * Each setter writes into the shared `DataManager::data->profile` in place and then raises
 * `OnReciveProfile` with it, so listeners run only once the new values are stored.
 */
#include "core/data/DataManager_Profile.h"

#include "core/data/DataManager.h"

void DataManager_Profile::OnChangeProfileName(const QString& name)
{
    Profile& profile = DataManager::data->profile;
    profile.nickname = name;
    DataManager::OnReciveProfile.Raise(profile);
}

void DataManager_Profile::OnChangePhoneNumber(const QString& phoneNumber)
{
    Profile& profile = DataManager::data->profile;
    profile.phoneNumber = phoneNumber;
    // Cleared before the event is raised, so listeners already find the change closed.
    profile.canChangePhoneNumber = false;
    DataManager::OnReciveProfile.Raise(profile);
}

void DataManager_Profile::OnChangeEmail(const QString& email)
{
    Profile& profile = DataManager::data->profile;
    profile.email = email;
    profile.canChangeEmail = false;
    DataManager::OnReciveProfile.Raise(profile);
}
