#pragma once

#include "club/staff/StaffSmallItem.h"
#include "core/model/EventEnums.h"
#include "core/model/Facility.h"
#include "engine/tasks/Task.h"

/// The post of one kind of staff: it shows who is on duty, and ends a contract that has run out.
class StaffSlot {
public:
    struct View {
        bool onDuty = false;
        StaffSmallItem member;
        int matchesLeft = 0;
    } view;

    /// Reads the account's slot. A removal that the server refuses is tried again at the next call.
    Task<> Initialize();

    /// Tells the screens and the campaigns that the member on duty has worked, once those matches are uploaded.
    Task<> Sync(int totalMatches);

protected:
    StaffSlot(StaffType type, CampaignConditionType condition) : _type(type), _condition(condition) {}
    virtual ~StaffSlot() = default;

    /// This kind's part of the end-of-match upload; empty with nobody on duty.
    QString Use() const;

    virtual void Refresh();

private:
    const StaffItem& Item() const;
    Task<> EndContract(QString id);

    StaffType _type;
    CampaignConditionType _condition;
    bool _isEnding = false;
};

BOOST_DESCRIBE_STRUCT(StaffSlot::View, (), (onDuty, member, matchesLeft))
