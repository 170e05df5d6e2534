#pragma once

#include "core/config/GameConfig.h"

/// A stadium on offer. Its figures are those of the highest facility levels.
struct StadiumDataModel {
    QString id;
    QString name;
    /// In coins; also the base of every upgrade price.
    int price = 0;
    float capacity = 0;
    /// A factor, not coins: see `StadiumRules::TicketIncome`.
    float ticketPrice = 0;
    float sponserIncome = 0;
    /// The pitch's stamina bonus, in percent.
    float staminaMul = 0;
};
BOOST_DESCRIBE_STRUCT(StadiumDataModel, (), (id, name, price, capacity, ticketPrice, sponserIncome, staminaMul))

/// The stadiums that can be owned, in display order.
class StadiumCatalogue {
public:
    static void Initialize(const GameConfig& config);

    static const std::vector<StadiumDataModel>& Data() { return _data; }

    /// Null for an unknown id.
    static const StadiumDataModel* Find(const QString& id);

    /// The key of the stadium's picture.
    static QString GetBanner(const QString& id) { return "stadiums/" + id.toLower(); }

private:
    static inline std::vector<StadiumDataModel> _data;
};
