#pragma once

#include <QString>

#include <boost/describe/class.hpp>

/// Who the user is and how to reach them.
struct Profile {
    QString nickname;
    QString phoneNumber;
    QString email;
    int currentLevel = 0;
    int xp = 0;
    bool canChangePhoneNumber = false;
    bool canChangeEmail = false;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (nickname, phoneNumber, email, currentLevel, xp, canChangePhoneNumber, canChangeEmail))
