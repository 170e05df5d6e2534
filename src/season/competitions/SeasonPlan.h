#pragma once

#include "core/model/Career.h"
#include "core/model/CompetitionEnums.h"

/// What a new season holds, and who may start it: the game starts a season by this, and the server holds to it a
/// season that it is sent.
namespace SeasonPlan {

/// One competition of a new season, by kind.
struct Planned {
    CompetitionType type = CompetitionType::League;
    QString subType;
    /// A tournament's match days move off those of the tournaments before it by this many.
    int dayIndex = 0;

    bool operator==(const Planned& other) const { return type == other.type && subType == other.subType; }
};

/// `power` is that of the whole squad, which the league asks for.
bool IsStrongEnough(LeagueType league, int power);

/// Whether the career holds a title of each league that this one asks for.
bool HasTitles(LeagueType league, const UserCareerStats& career);

bool CanJoin(LeagueType league, int power, const UserCareerStats& career);

/// In the order in which they are made: the league, its cup, each unlocked tournament that is played from its
/// leagues' clubs and, when it is on, the World Cup.
std::vector<Planned> Competitions(LeagueType league, const std::vector<TournamentType>& unlocked, bool withWorldCup);

/// The unlocks that are left once such a season has been made: those that no season plays from the list.
std::vector<TournamentType> Unspent(const std::vector<TournamentType>& unlocked);

} // namespace SeasonPlan
