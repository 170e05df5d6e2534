/*
 * Turns the separate booster and skill catalogues into one AddOn form and answers questions about
 * them by kind. An AddOnKind carries member pointers to the lists and the slot limit of a card, so
 * callers handle both kinds with the same code. The AddOn list is built afresh from the catalogue
 * on each call.
 */
#include "club/addons/AddOn.h"

#include "core/config/GameValues.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "engine/base/Lists.h"

namespace {

// The two entry types name their id differently, boosterId and skillId, so the caller passes a
// pointer to that field. The other fields share their names.
template <class Dto>
std::vector<AddOn> AsAddOns(const std::vector<Dto>& entries, QString Dto::* id)
{
    return Map(entries, [&](const Dto& entry) {
        return AddOn{entry.*id,    entry.name,          entry.rarity,           entry.price,
                     entry.active, entry.overall_bonus, entry.target_positions, entry.stats};
    });
}

} // namespace

const AddOnKind& AddOnKind::Of(InputStatsType type)
{
    // The enum value is the index, so the rows must keep the enum's order; at() throws for a value
    // outside the table. The table is static, which lets callers keep a reference to a row.
    static const std::array<AddOnKind, 2> kinds{{
        {InputStatsType::Booster, BoosterTexts, ResourceType::BoosterRa, ResourceType::BoosterSe, &Player::boosters,
         &PlayerStruct::boosters, &Player::maxBoosterSlot},
        {InputStatsType::Skill, SkillTexts, ResourceType::SkillRa, ResourceType::SkillSe, &Player::skills,
         &PlayerStruct::skills, &Player::maxSkillSlot},
    }};
    return kinds.at(static_cast<int>(type));
}

std::vector<AddOn> AddOnKind::All() const
{
    return IsBooster() ? AsAddOns(BoosterManager::Data, &BoosterDto::boosterId)
                       : AsAddOns(SkillManager::Data, &SkillDto::skillId);
}

std::vector<AddOn> AddOnKind::Choices() const
{
    // Boosters start from the Regular list and skills from the whole catalogue; inactive ones are
    // dropped from both.
    return Filter(IsBooster() ? AsAddOns(BoosterManager::Regular, &BoosterDto::boosterId) : All(), &AddOn::active);
}

std::optional<AddOn> AddOnKind::Find(const QString& id) const
{
    // Inactive entries are searched too, so one that a card holds is still found when it can no
    // longer be picked. The result is a copy, because this list ends with the call.
    const std::vector<AddOn> all = All();
    const AddOn* found = FindBy(all, &AddOn::id, id);
    return found ? std::optional(*found) : std::nullopt;
}

bool AddOnKind::IsInnate(const QString& playerId, const QString& id) const
{
    // An empty id is answered before the player's record is looked up.
    return !id.isEmpty() && Contains((*PlayersHolder::FindById(playerId)).*list, id);
}

int AddOnKind::RandomCost() const
{
    return IsBooster() ? GameValues::Get().boosterRandomCost : GameValues::Get().skillRandomCost;
}

std::optional<int> SkillSlotPrice(int slotCount)
{
    const std::vector<int>& prices = GameValues::Get().skillSlotCost;
    // The slot count is the index: with prices 100 and 200, a card with one slot pays 200, and a
    // card with two gets no price.
    return HasIndex(prices, slotCount) ? std::optional(prices[slotCount]) : std::nullopt;
}
