#pragma once

#include "club/staff/StaffDetails.h"

/// A candidate's card in the staff market.
struct StaffDetailsItem {
    QString id;
    QString coachName;
    QString coachIcon;
    QString nationalityFlag;
    QString teamLogo;
    QString rarity;
    QColor rarityColor;
    int price = 0;
    QString priceIcon;
    /// Above 0 while the candidate is under contract.
    int matchesLeft = 0;
    /// Whether the candidate is on duty.
    bool isSelected = false;

    static StaffDetailsItem Of(StaffType kind, const StaffDetails& offer);
};
BOOST_DESCRIBE_STRUCT(StaffDetailsItem, (),
                      (id, coachName, coachIcon, nationalityFlag, teamLogo, rarity, rarityColor, price, priceIcon,
                       matchesLeft, isSelected))
