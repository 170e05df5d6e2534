#pragma once

#include "core/model/PlayerStats.h"
#include "net/records/ClubRecords.h"

#include <QColor>

#include <functional>
#include <memory>

struct Player;

/// A card that the user owns, shared between the squad and the screens that show it.
using PlayerPtr = std::shared_ptr<Player>;

/// A record of the players database. It stays valid when the database is rebuilt.
using PlayerRecord = std::shared_ptr<const Player>;

/// A footballer's card, with its rating rules: either a record of the players database or an owned copy of one.
struct Player {
    static constexpr int MaxLevel = 25;
    static constexpr int MaxStamina = 100;
    static constexpr int StarterCount = 11;

    /// The line-up screen's overall for a card, which counts the position it plays in.
    static inline std::function<int(const Player&)> BoardOverallSource;

    /// The identity of an owned copy.
    std::int64_t uid = 0;
    /// The id in the players database.
    QString id;
    QString name_en;
    QString name_fa;
    QString nationality;
    QString team;
    /// 0 to 10 is a starter's slot; above that, the order of the bench.
    int formationPosition = 0;
    /// The base overall at level 0, and at the top level.
    int overall = 0;
    int max_overall = 0;
    int stamina = 0;
    int level = 0;
    int xp = 0;
    /// `PlayerPositions` names, the main one first.
    std::vector<QString> positions;
    QString role;
    QString cardType;
    bool isExclusive = false;
    QString exclusiveIcon;
    bool transferWindows = false;
    QString date;
    int totalMatch = 0;
    int totalGoal = 0;
    int totalAssist = 0;
    /// Yellow cards collected towards a suspension.
    int yellowCard = 0;
    /// Matches of suspension still to serve.
    int redCard = 0;
    int ingameYC = 0;
    int ingameRC = 0;
    /// Matches still to sit out.
    int injury = 0;
    int maxBoosterSlot = 0;
    int maxSkillSlot = 0;
    /// Comes from the database alone, so it is neither saved nor sent.
    PlayerStats overall_details;
    /// One id for each slot; an empty text is an open slot.
    std::vector<QString> boosters;
    std::vector<QString> skills;

    /// An owned copy under a new uid, with no stamina yet.
    static PlayerPtr CreateNew(const Player& original);

    /// The server's card over the database record of its id.
    static PlayerPtr FromServer(const PlayerStruct& card);
    PlayerStruct ToServer() const;

    int BoosterSlot() const { return static_cast<int>(boosters.size()); }
    int SkillSlot() const { return static_cast<int>(skills.size()); }
    bool IsOnBoard() const { return formationPosition < StarterCount; }
    bool IsInjury() const { return injury != 0; }
    PlayerPositions MainPosition() const;
    PlayerType Rarity() const;
    PlayerRole Role() const;

    /// The rarity's Persian name.
    QString CardType() const;
    QColor CardTypeColor() const;

    /// The portrait's picture key.
    QString GetPlayerIcon() const;

    int BaseOverall() const;
    int Overall() const;
    int BoardOverall() const;
    int BoostersOverall() const;
    int SkillsOverall() const;

    /// What that booster would add to this card's overall.
    int CurrentBoostersOverall(const QString& key) const;

    /// The way to the next whole overall point, from 0 to 1.
    float OverallProggression() const;

    std::vector<OrderedMap<int>> GetBoosterStats() const;
    std::vector<OrderedMap<int>> GetSkillsStats() const;

    /// The stats with boosters and skills, less the loss for playing out of position.
    PlayerStats GetEffectiveStats(PlayerPositions currentPosition) const;

    int NeededXp() const;

    /// Adds experience and returns the levels gained, each of which costs what the first one does.
    int UpgradePlayer(int totalXp);

    void HandleYellowCard();
    void HandleRedCard();
    void ResetIngameCards();

    /// Serves one match of a suspension.
    void ResetOnBenchCards() { --redCard; }
    void HandleInjury(int day) { injury += day; }

    // The weights with which scorers, assists and injuries are drawn.
    int GoalChance() const;
    int AssistChance() const;
    int InjuryChance() const;
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (uid, id, name_en, name_fa, nationality, team, formationPosition, overall, max_overall, stamina,
                       level, xp, positions, role, cardType, isExclusive, exclusiveIcon, transferWindows, date,
                       totalMatch, totalGoal, totalAssist, yellowCard, redCard, ingameYC, ingameRC, injury,
                       maxBoosterSlot, maxSkillSlot, boosters, skills))
