#pragma once

#include "club/addons/AddOnTexts.h"
#include "club/player/StatsViewer.h"
#include "core/model/ResourceType.h"

/// A booster or a skill. The two are bought and shown alike, and differ only by their `AddOnKind`.
struct AddOn {
    QString id;
    QString name;
    QString rarity;
    int price = 0;
    bool active = false;
    int overall_bonus = 0;
    std::vector<QString> target_positions;
    OrderedMap<int> stats;
};

/// What tells boosters from skills: their catalogue, their tokens and their place on a card.
struct AddOnKind {
    InputStatsType type;
    const AddOnTexts& texts;
    ResourceType randomToken;
    ResourceType chosenToken;
    std::vector<QString> Player::* list;
    std::vector<QString> PlayerStruct::* storedList;
    int Player::* maxSlot;

    static const AddOnKind& Of(InputStatsType type);

    bool IsBooster() const { return type == InputStatsType::Booster; }

    /// The whole catalogue, from which a random one is drawn.
    std::vector<AddOn> All() const;

    /// Those that the user may pick by name.
    std::vector<AddOn> Choices() const;

    std::optional<AddOn> Find(const QString& id) const;

    /// Whether cards of that record come with it, in which case it cannot be replaced.
    bool IsInnate(const QString& playerId, const QString& id) const;

    int RandomCost() const;
    QString TitleOf(const AddOn& addOn) const { return texts.noun + " " + addOn.name; }
};

inline constexpr char NoSkillSlotMessage[] = "امکان خرید جایگاه اسکیل بیشتر برای این بازیکن وجود ندارد.";

/// The gems that a card with this many skill slots pays for one more; nothing when the price list ends before.
std::optional<int> SkillSlotPrice(int slotCount);
