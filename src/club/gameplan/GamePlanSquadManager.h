#pragma once

#include "club/gameplan/BoardCard.h"
#include "engine/scene/SceneSingleton.h"

/// The line-up: the eleven on the formation's spots, and the bench. It is the game's only source of a starter's
/// overall in his slot, so it keeps up with the squad whether or not its screen shows.
class GamePlanSquadManager : public SceneSingleton<GamePlanSquadManager> {
public:
    /// The starters' mean overall, and the squad's total.
    static inline Event<int> OnFormationOverall;
    static inline Event<int> OnSquadOverall;
    static inline Event<> OnReciveSquad;

    struct View {
        std::vector<BoardCard> onBoardPlayers;
        std::vector<PlayerCardController> OnBenchPlayers;
        QString onBenchCounter;
        /// The three strongest cards, the best first, for the home screen.
        std::vector<PlayerCardController> bestPlayers;
    } view;

    /// What the team of the week adds to another team with this mean overall and these card ids.
    static int GetTOWOVerall(int formationOverall, const std::vector<QString>& teamPlayersId);

    /// What it adds to the user's team.
    int GetTOWOVerall() const;

    GamePlanSquadManager();
    ~GamePlanSquadManager() override;

    void InitializeSquad();
    void SetCurrentFormation(const Formation& layout);
    void InitializePlayers();
    void CalculateFormationOverall();

    /// The overall in the slot where the line-up shows that card; the full overall for any other card.
    int GetPlayersOverall(const Player& player) const;

    /// Lets every screen that shows the squad catch up with what a match did to it.
    void OpenPanel();

private:
    std::optional<Formation> _currentFormation;
    /// By slot. Substitutions for a match are not announced, so they do not show here.
    std::vector<PlayerPtr> _starters;
};

BOOST_DESCRIBE_STRUCT(GamePlanSquadManager::View, (), (onBoardPlayers, OnBenchPlayers, onBenchCounter, bestPlayers))
BOOST_DESCRIBE_STRUCT(GamePlanSquadManager, (), ())
