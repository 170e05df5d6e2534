#pragma once

#include "club/fuse/FusePicker.h"
#include "core/model/Resources.h"
#include "engine/scene/SceneSingleton.h"

/// The button that buys a better chance.
struct FuseBoostButton {
    QString boostPercent;
    /// Absent while no slot is filled.
    std::optional<int> price;
    bool usable = false;
    bool active = false;
};

/// The fuse screen: three cards of one rarity become one new card, which the game draws and the server checks.
class FuseManager : public SceneSingleton<FuseManager> {
public:
    /// The record of the card that a fuse has produced, for the reveal.
    static inline Event<const Player&> OnAddPlayer;

    struct View {
        FuseBoostButton percent1;
        FuseBoostButton percent2;
        bool submit = false;
        /// The chance of keeping the rarity; and that of rising, or a legendary result's overall.
        QString percent1Text;
        QString percent2Text;
        QColor percent1Color;
        QColor percent2Color;
        /// The chance of a better card, from 0 to 1.
        float chanceFill = 0;
        std::optional<int> legendaryUpgradePrice;
        int price = 0;
        /// The last result, until the next fuse is begun.
        PlayerCardController cardController;
    } view;

    explicit FuseManager(FusePicker& picker);

    void Boost1();
    void Boost2();
    void ResetSlots();
    Task<> SubmitFuse();

private:
    void Refresh();
    void UpdatePercentTexts(const FuseRules::Cards& cards);
    FuseBoostButton BoostButton(int percent, int basePrice, bool active) const;
    bool CanSubmit(const FuseRules::Cards& cards) const;
    Task<> Apply(PlayerRecord result, SquadCollection squad, ResourceCollection wallet);

    FusePicker& _picker;
    FuseBoosts _boosts;
};

BOOST_DESCRIBE_STRUCT(FuseBoostButton, (), (boostPercent, price, usable, active))
BOOST_DESCRIBE_STRUCT(FuseManager::View, (),
                      (percent1, percent2, submit, percent1Text, percent2Text, percent1Color, percent2Color, chanceFill,
                       legendaryUpgradePrice, price, cardController))
BOOST_DESCRIBE_STRUCT(FuseManager, (), (Boost1, Boost2, ResetSlots, SubmitFuse))
