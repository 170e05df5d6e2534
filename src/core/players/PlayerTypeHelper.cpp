/*
 * Gives a rarity's display name and colour, with the three public lookups sharing one table and
 * one parser.
 */
#include "core/players/PlayerTypeHelper.h"

#include "core/model/PlayerEnums.h"
#include "engine/reflect/EnumParser.h"

namespace {

struct RarityLook {
    const char* name;
    const char* color;
};

/// In the order of PlayerType.
constexpr RarityLook Looks[] = {
    {"استاندارد", "#B0B0B0"},           {"اختصاصی", "#29A645"}, {"ویژه", "#007AFF"}, {"حماسی", "#DF00FF"},
    {"افسانه‌ای", "#FFD600"}, {"اسطوره", "#A99257"},
};

const RarityLook& LookOf(const QString& cardType)
{
    // The enum value is the index, so the table needs a row for each rarity: value 2 gives
    // "#007AFF". Text that doesn't parse takes the Standard row.
    return Looks[std::size_t(EnumParser<PlayerType>::TryParse(cardType).value_or(PlayerType::Standard))];
}

} // namespace

QString PlayerTypeHelper::CardType(const QString& cardType)
{
    return LookOf(cardType).name;
}

QColor PlayerTypeHelper::CardTypeColor(const QString& cardType)
{
    return {LookOf(cardType).color};
}

QString PlayerTypeHelper::CardTypeColorToHex(const QString& cardType)
{
    return LookOf(cardType).color;
}
