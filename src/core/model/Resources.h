#pragma once

#include "core/model/ResourceType.h"

#include <QString>

#include <boost/describe/class.hpp>

/// The wallet as it travels: the reply to most requests that spend or claim.
struct ResourceCollection {
    QString deviceId;
    int gem = 0;
    int coin = 0;
    int t_token = 0;
    int analyze = 0;
    int energy = 0;
    int boosterSe = 0;
    int boosterRa = 0;
    int skillSe = 0;
    int skillRa = 0;

    int& operator[](ResourceType type);
    int operator[](ResourceType type) const;
};
BOOST_DESCRIBE_STRUCT(ResourceCollection, (),
                      (deviceId, gem, coin, t_token, analyze, energy, boosterSe, boosterRa, skillSe, skillRa))

/// The wallet as the device holds it. The save file lists coins before gems, unlike the wire.
struct Resources {
    int coin = 0;
    int gem = 0;
    int t_token = 0;
    int analyze = 0;
    int energy = 0;
    int boosterSe = 0;
    int boosterRa = 0;
    int skillSe = 0;
    int skillRa = 0;

    static Resources FromServer(const ResourceCollection& wallet);
    ResourceCollection ToServer(const QString& deviceId) const;

    int& operator[](ResourceType type);
    int operator[](ResourceType type) const;
};
BOOST_DESCRIBE_STRUCT(Resources, (), (coin, gem, t_token, analyze, energy, boosterSe, boosterRa, skillSe, skillRa))
