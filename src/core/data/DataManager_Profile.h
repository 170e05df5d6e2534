#pragma once

#include <QString>

/// Changes of the manager's profile. Storing a contact detail closes the change that was open for it.
class DataManager_Profile {
public:
    static void OnChangeProfileName(const QString& name);
    static void OnChangePhoneNumber(const QString& phoneNumber);
    static void OnChangeEmail(const QString& email);
};
