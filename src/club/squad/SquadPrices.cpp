/*
 * Turns stamina and ratings into coin amounts. Both formulas end in a cast that drops the
 * fraction, so the order of operations and the mix of float and double are part of the result.
 */
#include "club/squad/SquadPrices.h"

#include "core/config/GameValues.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

constexpr float FullRefillPrice = 200;
constexpr int CoinsPerOverall = 9;

/// The overall at which each point is worth double.
constexpr float DoublingOverall = 110;

} // namespace

int SquadPrices::Refill(int stamina)
{
    // Half of the full stamina gives (-0.5 + 1) * 200 = 100 coins, and full stamina gives 0.
    return static_cast<int>((static_cast<float>(stamina) / -Player::MaxStamina + 1) * FullRefillPrice);
}

int SquadPrices::RefillStarters(const Squad& squad)
{
    // Each starter's price is cut to whole coins before the sum, which can differ from pricing the
    // total shortage at once.
    return Sum(squad.OnBoardPlayers(), [](const PlayerPtr& player) { return Refill(player->stamina); });
}

int SquadPrices::Sale(int overall, const QString& rarity)
{
    const SellPlayerMultiplierDto& multipliers = GameValues::Get().sellPlayerMultiplier;
    const PlayerType* type = FindBy(EnumValues<PlayerType>(), EnumName<PlayerType>, rarity);
    const double multiplier = OfRarity(multipliers, type ? *type : PlayerType::Icons);
    const float growth = static_cast<float>(overall) / DoublingOverall + 1;
    // At an overall of 110 the growth is 2, so a multiplier of 1 gives 110 * 9 * 2 = 1980 coins
    // plus the base, which is not multiplied.
    return static_cast<int>(multiplier * (overall * CoinsPerOverall) * growth + multipliers.Base);
}
