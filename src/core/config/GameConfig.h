#pragma once

#include "engine/json/Json.h"

/// A section of the configuration: the JSON text of each of its entries.
struct ConfigSection {
    OrderedMap<QString> data;
    /// Where the entries were read from, for error messages. Only the server knows it.
    QString folder{};

    /// A missing or unreadable entry is an error that names it. `Reader` is `Json` or `PlainJson`.
    template <class T, class Reader = Json>
    T Entry(const QString& key) const
    {
        try {
            return Reader::template Read<T>(data.At(key));
        } catch (const Error& error) {
            throw Error("Configuration entry '" + folder + key + "': " + error.Message());
        }
    }

    /// Every entry by its key, in the server's order.
    template <class T, class Reader = Json>
    OrderedMap<T> Entries() const
    {
        OrderedMap<T> entries;
        for (const auto& [key, text] : data)
            entries[key] = Entry<T, Reader>(key);
        return entries;
    }
};
BOOST_DESCRIBE_STRUCT(ConfigSection, (), (data))

/// The release settings of one app market.
struct MarketConfig {
    /// The app versions that may still run.
    std::vector<QString> ver;
    QString url;
    /// Whether maintenance is on.
    bool mance = false;
    /// The text of the update prompt.
    QString desc;
};
BOOST_DESCRIBE_STRUCT(MarketConfig, (), (ver, url, mance, desc))

struct MarketWrapper {
    MarketConfig cafebazaar;
    MarketConfig myket;
};
BOOST_DESCRIBE_STRUCT(MarketWrapper, (), (cafebazaar, myket))

/// The tuning values, catalogues and events that the server sends at every start.
struct GameConfig {
    MarketWrapper markets;
    ConfigSection gameValues;
    ConfigSection shop;
    ConfigSection banner_pack;
    ConfigSection pack;
    ConfigSection team;
    ConfigSection task;
    ConfigSection reward;
    ConfigSection stadium;
    ConfigSection staff;
    ConfigSection prize;
    ConfigSection TOW;
    ConfigSection campaign;
    ConfigSection footballRaid;
    ConfigSection LeaderboardConfig;
    ConfigSection tournament;
    ConfigSection booster;
    ConfigSection skill;
    ConfigSection gameplayReward;
    ConfigSection competitionData;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (markets, gameValues, shop, banner_pack, pack, team, task, reward, stadium, staff, prize, TOW,
                       campaign, footballRaid, LeaderboardConfig, tournament, booster, skill, gameplayReward,
                       competitionData))
