#pragma once

#include "match/realtime/MatchSystem.h"

/// Writes down what happens: in the statistics, the score, the competition and the user's squad. After the final
/// whistle it records nothing.
class MatchSimulatorEventsHandler : public MatchSystem {
public:
    using MatchSystem::MatchSystem;

    void RecordShot(bool isHome, bool onTarget);
    void RecordPassAttempt(bool isHome) { Count(isHome, &SideStatistics::passesAttempted); }
    void RecordPassComplete(bool isHome) { Count(isHome, &SideStatistics::passesCompleted); }
    void RecordFoul(bool isHomeCommitted) { Count(isHomeCommitted, &SideStatistics::fouls); }
    void RecordTackle(bool isHomeDefender) { Count(isHomeDefender, &SideStatistics::tackles); }
    void RecordCorner(bool isHomeAttacking) { Count(isHomeAttacking, &SideStatistics::corners); }
    void RecordPenalty(bool isHomeAttacking) { Count(isHomeAttacking, &SideStatistics::penalties); }
    void RecordSave(bool isHomeGoalie) { Count(isHomeGoalie, &SideStatistics::saves); }

    /// Counts a card and shows it in the match bar.
    void RecordCard(bool isHome, bool isRed, const MatchVisualPlayer* player);
    /// Books the card in the user's squad, if the player is one of it.
    void Card(const MatchVisualPlayer* player, bool isRed);

    /// Raises the score and stores it.
    void RecordGoal(bool isHomeTeam);
    /// Credits a goal to its players. The assist may be null.
    void Goal(const MatchVisualPlayer* scorer, const MatchVisualPlayer* assist, bool isHome);

    /// Stores the standing score, from which a match that the user quit is finished.
    void SaveSnapshot();

private:
    void Count(bool isHome, int SideStatistics::* counter);
};
