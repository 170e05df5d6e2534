#pragma once

#include "core/model/Player.h"

/// What a card shows beyond the footballer himself.
struct PlayerCardOptions {
    bool hasStaminaController = false;
    /// The markers of injury, suspension and yellow cards.
    bool showSituations = false;
    /// The overall that the card can reach, in place of the one it has.
    bool showMaxOverall = false;
    /// The mark of a card that the user owns already.
    bool isPurchased = false;
};

/// A footballer's card as every screen shows it: put one in a view and hand it to PlayerCardController.qml. A default
/// one is bound to nobody, and shows as a vacant place.
struct PlayerCardController {
    /// The card's server record as JSON, from which a tap opens its details. Empty when bound to nobody.
    QString playerData;
    std::int64_t uid = 0;
    QString playerName;
    PlayerType rarity = PlayerType::Standard;
    QString icon;
    /// The kit over the portrait of a card that plays for the user's club; empty for one that wears its club's own.
    QString kit;
    /// The crest of the club that he plays for.
    QString originalTeam;
    PlayerPositions playerPosition = PlayerPositions::GK;
    int playerOverall = 0;
    QColor overallColor = Qt::white;

    bool hasStaminaController = false;
    float staminaFill = 0;
    QColor staminaColor;

    // The count of each marker, which 0 hides.
    int injury = 0;
    int redCard = 0;
    int yellowCard = 0;

    /// A picture key for each booster slot; empty for an open one.
    std::vector<QString> boosterIcons;
    bool purchasedPanel = false;

    static PlayerCardController Of(const Player& player, PlayerCardOptions options = {});

    /// The mark of a booster, by its rarity; empty for an open slot and for an unknown id.
    static QString GetBoosterSprite(const QString& boosterId);

    /// What is left of his overall when he plays in that position.
    static int GetPlayerOnBardOverall(const Player& player, PlayerPositions position);

    /// Shows the position that he plays, and his overall there: the redder, the more he loses.
    void InitializeBoardOverall(const Player& player, PlayerPositions position);

    void SetMaxOverall(const Player& player);
    void SetOnBenchOverall(const Player& player) { playerOverall = player.BaseOverall(); }

private:
    void WearUsersKit(const Player& player);
    void StaminaController(const Player& player);
    void Situation(const Player& player);
};

/// Pure red up to `worst`, pure green from `best`.
QColor RedToGreen(int value, int worst, int best);

BOOST_DESCRIBE_STRUCT(PlayerCardController, (),
                      (playerData, uid, playerName, rarity, icon, kit, originalTeam, playerPosition, playerOverall,
                       overallColor, hasStaminaController, staminaFill, staminaColor, injury, redCard, yellowCard,
                       boosterIcons, purchasedPanel))
