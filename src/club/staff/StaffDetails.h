#pragma once

#include "core/model/ClubEnums.h"
#include "core/model/PlayerEnums.h"
#include "core/model/ResourceType.h"
#include "core/players/PlayerTypeHelper.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

BOOST_DEFINE_ENUM_CLASS(SpecialType, None, BigMatch, PenaltyMaster, Motivator, ComebackKing, GiantKiller)

/// A member of staff on offer, and the terms of one contract.
struct StaffDetails {
    QString id;
    QString name;
    QString name_fa;
    QString team;
    QString nationality;
    QString rarity;
    QString priceType;
    int price = 0;
    /// In matches.
    int duration = 0;
    /// Compared with the squad's total, not with its mean.
    int minTeamOverall = 0;

    PlayerType Rarity() const { return EnumParser<PlayerType>::Parse(rarity); }
    ResourceType PriceType() const { return EnumParser<ResourceType>::Parse(priceType); }
    QString CardType() const { return PlayerTypeHelper::CardType(rarity); }
    QColor CardTypeColor() const { return PlayerTypeHelper::CardTypeColor(rarity); }

    QString TooWeakMessage() const
    {
        return QString(
                   "حداقل قدرت کل مورد نیاز برای امضای قرارداد با این شخص %1 می‌باشد!")
            .arg(minTeamOverall);
    }
};

struct HeadcoachDetails : StaffDetails {
    /// Strength, by PlayerRole.
    std::vector<int> boostOverall;
    QString tactic;
    QString special;

    int TotalBoost() const;
    TacticType Tactic() const { return EnumParser<TacticType>::Parse(tactic); }
    SpecialType Special() const { return EnumParser<SpecialType>::Parse(special); }
    QString GetSpecialTitle() const;
    QString GetSpecialDescription() const;
};

struct TrainingCoachDetails : StaffDetails {
    /// A starter's extra experience for each match, by PlayerRole.
    std::vector<int> boostOverall;

    /// A role that the offer lists no boost for gets none.
    int Boost(PlayerRole role) const
    {
        const int index = static_cast<int>(role);
        return HasIndex(boostOverall, index) ? boostOverall[index] : 0;
    }
};

struct DoctorDetails : StaffDetails {
    /// In percent.
    int staminaRecovery = 0;
    int injuryPercent = 0;
    /// In days, and only shown.
    int injuryDuration = 0;
};

BOOST_DESCRIBE_STRUCT(StaffDetails, (),
                      (id, name, name_fa, team, nationality, rarity, priceType, price, duration, minTeamOverall))
BOOST_DESCRIBE_STRUCT(HeadcoachDetails, (StaffDetails), (boostOverall, tactic, special))
BOOST_DESCRIBE_STRUCT(TrainingCoachDetails, (StaffDetails), (boostOverall))
BOOST_DESCRIBE_STRUCT(DoctorDetails, (StaffDetails), (staminaRecovery, injuryPercent, injuryDuration))
