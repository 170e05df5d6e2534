#pragma once

#include "club/market/StaffDetailsItem.h"
#include "engine/scene/SceneSingleton.h"

/// One thing that a member of staff does for the team.
struct StaffEffect {
    QString title;
    QString value;
};

/// The terms and effects of the tapped candidate, with the buttons that sign him and put him on duty.
class StaffDetailsManager : public SceneSingleton<StaffDetailsManager> {
public:
    struct View {
        bool panel = false;
        StaffDetailsItem card;
        QString duration;
        int minTeamOverall = 0;
        QString effectsTitle;
        std::vector<StaffEffect> effects;
        bool selectBtn = false;
        QString currentContractTxt;

        // Empty for all but a head coach.
        QString tactic;
        QString special;
        QString specialDescription;
        bool descPanel = false;
    } view;

    /// Shows the candidate with that id in the market's open tab.
    void Initialize(const QString& id);
    void Close() { view.panel = false; }

    void Purchase();
    Task<> Select();
    void ShowSpecialDescription();

private:
    void UpdateSpecificUI();
    void ShowContract();
    bool CheckResource() const;
    Task<> SendPurchaseRequest(StaffType kind, StaffDetails offer);
    Task<> DeactiveDesc();

    StaffType _kind = {};
    StaffDetails _offer;
    TaskScope _descTimer;
};

BOOST_DESCRIBE_STRUCT(StaffEffect, (), (title, value))
BOOST_DESCRIBE_STRUCT(StaffDetailsManager::View, (),
                      (panel, card, duration, minTeamOverall, effectsTitle, effects, selectBtn, currentContractTxt,
                       tactic, special, specialDescription, descPanel))
BOOST_DESCRIBE_STRUCT(StaffDetailsManager, (), (Initialize, Close, Purchase, Select, ShowSpecialDescription))
