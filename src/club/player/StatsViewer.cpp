/*
 * Fills the pop-up that describes one booster or skill slot. The bonuses become rows of a Persian
 * stat name and a signed number, and the flags choose between a plain accept button and the
 * purchase of a booster or a skill. When a purchase is possible, the two managers for that kind,
 * one for selecting and one for random draws, are prepared for the same card and slot.
 */
#include "club/player/StatsViewer.h"

#include "club/addons/AddOnRandomManager.h"
#include "club/addons/AddOnSelectManager.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

// Indexed by the value of PlayerOverallType, so the entries must keep the order of that enum.
constexpr const char* StatNames[] = {
    "حمله",                 // attacking_awareness
    "کنترل توپ",            // ball_control
    "پاس کوتاه",            // short_pass
    "پاس بلند",             // long_pass
    "ضربه سر",              // heading
    "ضربه کاشته",           // free_kick
    "تمام کنندگی",          // finishing
    "دریبل",                // dribbling
    "قدرت شوت",             // shot_power
    "دقت شوت",              // shot_accuracy
    "کات توپ",              // curve
    "دفاع",                 // defensive_awareness
    "جنگندگی دفاعی",        // defensive_engagement
    "تکل",                  // tackle
    "خشونت",                // aggression
    "دروازه بانی",          // goalkeeping_awareness
    "مهار توپ دروازه بانی", // gk_saving
    "رفلکس دروازه بانی",    // gk_reflex
    "سرعت",                 // speed
    "شتاپ",                 // acceleration
    "قدرت بدنی",            // physical
    "تعادل",                // balance
    "استقامت",              // stamina
    "پرش",                  // jump
};

} // namespace

// Walks the enum rather than the map, so the rows come out in the same order whatever order the
// bonuses were stored in. The map is searched by the enum's name, and a key that matches no stat
// gives no row.
std::vector<PlayerOverallItemRegular> PlayerOverallItemRegular::Of(const OrderedMap<int>& stats)
{
    std::vector<PlayerOverallItemRegular> rows;
    for (const PlayerOverallType stat : EnumValues<PlayerOverallType>()) {
        if (const int* bonus = stats.Find(EnumName(stat)))
            rows.push_back({StatsViewer::GetStatsName(stat), "+" + QString::number(*bonus)});
    }
    return rows;
}

QString StatsViewer::GetStatsName(PlayerOverallType stat)
{
    const int number = static_cast<int>(stat);
    // The bounds check lets a number cast to the enum from outside its range give an empty name
    // instead of reading past the array.
    return HasIndex(StatNames, number) ? StatNames[number] : "";
}

void StatsViewer::Initialize(PlayerPtr player, InputStatsType type, const std::optional<OrderedMap<int>>& stats,
                             const QString& title, bool isStatic, bool isPlayer, int slotId,
                             const std::vector<QString>& targetsPos)
{
    const bool isBooster = type == InputStatsType::Booster;
    // Only the user's own card can be bought for, and only in a slot whose content did not come
    // with the card.
    const bool canBuy = isPlayer && !isStatic;
    view.titleTxt = title;
    view.icon = AddOnItem::InSlot(AddOnKind::Of(type), *player, slotId).icon;
    // An open slot has no stats and so gives an empty list.
    view.items = PlayerOverallItemRegular::Of(stats.value_or(OrderedMap<int>()));
    // These three split on `canBuy` and then on the kind, which keeps exactly one true: an open
    // skill slot on an owned card gives false, false, true, and the same slot on another club's
    // card gives true, false, false.
    view.accept = !canBuy;
    view.booster = canBuy && isBooster;
    view.skill = canBuy && !isBooster;
    // Target positions are announced for a filled booster slot alone, not for skills or open
    // slots.
    view.targetTxt = isBooster && stats;
    if (!isBooster)
        view.targets.clear();
    else if (!targetsPos.empty())
        view.targets = targetsPos;
    view.panel = true;

    // Runs after the flags are set, because they decide which pair of managers is prepared; a view
    // without a purchase leaves all four alone.
    if (view.booster) {
        BoosterSelectManager::Ins().Initialize(*player, slotId);
        BoosterRandomManager::Ins().Initialize(*player, slotId);
    } else if (view.skill) {
        SkillSelectManager::Ins().Initialize(*player, slotId);
        SkillRandomManager::Ins().Initialize(*player, slotId);
    }
}
