#pragma once

#include "core/model/EventEnums.h"
#include "engine/reflect/EnumParser.h"

/// One reward that a campaign, an event, a code or a message promises.
struct RewardDto {
    QString type;
    /// "Select" lets the user pick one of `itemsId`; "Static" grants the first.
    QString subtype;
    /// Units of a resource, or the matches of a staff contract.
    int amount = 0;
    QString tier;
    /// Card ids or staff ids. For a special reward, its text and the address of its picture.
    std::vector<QString> itemsId;

    RewardType Type() const { return EnumParser<RewardType>::Parse(type); }
};

BOOST_DESCRIBE_STRUCT(RewardDto, (), (type, subtype, amount, tier, itemsId))
