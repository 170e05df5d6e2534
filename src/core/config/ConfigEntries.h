#pragma once

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

// The small configuration records that several features and the server share.

/// A daily task.
struct TaskModel {
    /// The key under which progress is reported.
    QString id;
    QString title;
    int maxCount = 0;
    int reward = 0;
    QString rewardType;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(TaskModel, (), (id, title, maxCount, reward, rewardType, isActive))

/// One day of the login reward.
struct DailyRewardModel {
    int reward = 0;
    QString rewardType;
};
BOOST_DESCRIBE_STRUCT(DailyRewardModel, (), (reward, rewardType))

/// An offer of the shop.
struct OtherCurrencyStruct {
    QString id;
    int price = 0;
    /// The amount granted.
    int value = 0;
    bool active = false;
    /// The cool-down, in minutes.
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(OtherCurrencyStruct, (), (id, price, value, active, time))

/// A page of the shop.
struct OtherCurrencyData {
    std::vector<OtherCurrencyStruct> data;
};
BOOST_DESCRIBE_STRUCT(OtherCurrencyData, (), (data))

/// The team of the week, whose players earn a bonus until `endTime`.
struct TOWParser {
    QString team;
    std::int64_t endTime = 0;
    double percent = 0;
};
BOOST_DESCRIBE_STRUCT(TOWParser, (), (team, endTime, percent))
