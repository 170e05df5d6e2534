#pragma once

#include "core/model/Player.h"
#include "engine/scene/SceneSingleton.h"

BOOST_DEFINE_ENUM_CLASS(InputStatsType, Booster, Skill)

/// One stat bonus of a booster or a skill.
struct PlayerOverallItemRegular {
    QString titleTxt;
    QString baseOverall;

    /// A row for each stat that has a bonus, in the order of the stats.
    static std::vector<PlayerOverallItemRegular> Of(const OrderedMap<int>& stats);
};

/// The pop-up that lists what one booster or skill gives, and offers to buy one for its slot.
class StatsViewer : public SceneSingleton<StatsViewer> {
public:
    struct View {
        bool panel = false;
        QString titleTxt;
        QString icon;
        std::vector<PlayerOverallItemRegular> items;
        /// Exactly one of these holds: there is nothing to buy, or a booster, or a skill.
        bool accept = true;
        bool booster = false;
        bool skill = false;
        bool targetTxt = false;
        std::vector<QString> targets;
    } view;

    /// Empty for a value that is no stat.
    static QString GetStatsName(PlayerOverallType stat);

    /// An open slot has no `stats`. A static booster or skill came with the card, and cannot be replaced.
    void Initialize(PlayerPtr player, InputStatsType type, const std::optional<OrderedMap<int>>& stats,
                    const QString& title, bool isStatic, bool isPlayer, int slotId,
                    const std::vector<QString>& targetsPos);

    void Close() { view.panel = false; }
};

BOOST_DESCRIBE_STRUCT(PlayerOverallItemRegular, (), (titleTxt, baseOverall))
BOOST_DESCRIBE_STRUCT(StatsViewer::View, (), (panel, titleTxt, icon, items, accept, booster, skill, targetTxt, targets))
BOOST_DESCRIBE_STRUCT(StatsViewer, (), (Close))
