#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(PlayerPositions, GK, CB, LB, RB, DM, CM, LM, RM, AM, LW, RW, ST)

BOOST_DEFINE_ENUM_CLASS(PlayerRole, Goalkeeper, Defender, Midfielder, Forward)

/// A card's rarity, in rising order.
BOOST_DEFINE_ENUM_CLASS(PlayerType, Standard, Premium, Special, Epic, Legendary, Icons)

/// The stats of a footballer. The names are the keys of stat profiles and of booster and skill bonuses.
BOOST_DEFINE_ENUM_CLASS(PlayerOverallType, attacking_awareness, ball_control, short_pass, long_pass, heading, free_kick,
                        finishing, dribbling, shot_power, shot_accuracy, curve, defensive_awareness,
                        defensive_engagement, tackle, aggression, goalkeeping_awareness, gk_saving, gk_reflex, speed,
                        acceleration, physical, balance, stamina, jump)

/// The member for that rarity of a record that has one member named after each rarity.
template <class Record>
auto& OfRarity(Record& record, PlayerType type)
{
    switch (type) {
    case PlayerType::Premium:
        return record.Premium;
    case PlayerType::Special:
        return record.Special;
    case PlayerType::Epic:
        return record.Epic;
    case PlayerType::Legendary:
        return record.Legendary;
    case PlayerType::Icons:
        return record.Icons;
    default:
        return record.Standard;
    }
}
