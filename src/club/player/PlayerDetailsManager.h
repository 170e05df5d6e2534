#pragma once

#include "club/player/PlayerCardController.h"
#include "club/player/UIRadarChartPro.h"
#include "club/squad/SquadPrices.h"
#include "engine/scene/SceneSingleton.h"

/// A rating as the database has it, and as it has grown.
struct PlayerOverallItem {
    QString title;
    int baseOverall = 0;
    int upgradedOverall = 0;
    QColor baseColor;
    QColor upgradedColor;

    static PlayerOverallItem Of(const QString& title, int baseOv, int upgradedOv);
};

/// The details of a card, which open over any screen. For the user's own cards it also sells experience.
class PlayerDetailsManager : public SceneSingleton<PlayerDetailsManager> {
public:
    /// The screen was drawn for this card, the user's own or not; the lists that it hosts follow suit.
    static inline Event<PlayerPtr, bool> OnShowPlayer;
    /// A card has gained experience.
    static inline Event<> OnUpdatePlayer;
    static inline Event<PlayerPtr> OnTryToSellPlayer;

    struct View {
        bool panel = false;
        bool isPlayer = false;
        PlayerCardController currentPlayerCard;
        QString nationalityFlag;
        QString cardType;
        QColor cardTypeColor;
        int playerMaxOverall = 0;
        PlayerOverallItem currentOverall;
        std::vector<PlayerOverallItem> overalls;
        UIRadarChartPro radar;
        int totalMatch = 0;
        int totalgoal = 0;
        int totalAssist = 0;
        QString currentLevel;
        QString currentXp;
        float overallFill = 0;
        /// The experience that each level-up button adds, which is also its price in training tokens.
        std::vector<int> trainingButton{SquadPrices::LevelUpAmounts.begin(), SquadPrices::LevelUpAmounts.end()};
        bool canUpgrade = false;
    } view;

    PlayerDetailsManager();

    /// Draws the card and shows the screen. Whoever changes the card calls it again.
    void OnRecivePlayer(PlayerPtr playerData, bool isPlayer);

    Task<> UpgradePlayer(int totalXp);
    void TryToSellPlayer();
    void ActivePanel(bool isActive) { view.panel = isActive; }

private:
    void Stats(const Player& player);
    void InitializeCard(const Player& player);
    void Details(const Player& player);
    void Level(const Player& player);
    void FollowSquad();

    PlayerPtr _playerData;
};

BOOST_DESCRIBE_STRUCT(PlayerOverallItem, (), (title, baseOverall, upgradedOverall, baseColor, upgradedColor))
BOOST_DESCRIBE_STRUCT(PlayerDetailsManager::View, (),
                      (panel, isPlayer, currentPlayerCard, nationalityFlag, cardType, cardTypeColor, playerMaxOverall,
                       currentOverall, overalls, radar, totalMatch, totalgoal, totalAssist, currentLevel, currentXp,
                       overallFill, trainingButton, canUpgrade))
BOOST_DESCRIBE_STRUCT(PlayerDetailsManager, (), (UpgradePlayer, TryToSellPlayer, ActivePanel))
