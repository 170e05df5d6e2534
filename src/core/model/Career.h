/*
 * Holds the user's results as one entry for each competition, and derives career totals by summing
 * one field over the entries. No total is cached, so a changed entry shows in the next call. A new
 * field also has to be named in the describe list below its struct, or code that walks the
 * described members will not see it.
 */
#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/base/Lists.h"

#include <QString>

#include <boost/describe/class.hpp>

/// The user's results in one league, cup or tournament, over all seasons.
struct CompetitionStatEntry {
    QString CompetitionId;
    CompetitionType Type = CompetitionType::League;
    // Stored by itself and not derived from wins, draws and losses, so whoever records a result
    // has to raise it along with one of those three.
    int Matches = 0;
    int Wins = 0;
    int Draws = 0;
    int Losses = 0;
    int GoalsFor = 0;
    int GoalsAgainst = 0;
    int Assists = 0;
    int YellowCards = 0;
    int RedCards = 0;
    int Injuries = 0;
    int Titles = 0;
    int TopScorerAwards = 0;
    int TopAssistAwards = 0;
};
BOOST_DESCRIBE_STRUCT(CompetitionStatEntry, (),
                      (CompetitionId, Type, Matches, Wins, Draws, Losses, GoalsFor, GoalsAgainst, Assists, YellowCards,
                       RedCards, Injuries, Titles, TopScorerAwards, TopAssistAwards))

struct UserCareerStats {
    // The totals add up whatever is here, so a second entry for the same competition would be
    // counted as well.
    std::vector<CompetitionStatEntry> Entries;
    std::vector<TournamentType> UnlockedTournaments;

    // Entries with 10, 4 and 6 matches give 20. The other totals work the same way on their own
    // field, with leagues, cups and tournaments taken together.
    int TotalMatches() const { return Sum(Entries, &CompetitionStatEntry::Matches); }
    int TotalWins() const { return Sum(Entries, &CompetitionStatEntry::Wins); }
    int TotalDraws() const { return Sum(Entries, &CompetitionStatEntry::Draws); }
    int TotalLosses() const { return Sum(Entries, &CompetitionStatEntry::Losses); }
    int TotalGoalsFor() const { return Sum(Entries, &CompetitionStatEntry::GoalsFor); }
    int TotalGoalsAgainst() const { return Sum(Entries, &CompetitionStatEntry::GoalsAgainst); }
    int TotalAssists() const { return Sum(Entries, &CompetitionStatEntry::Assists); }
    int TotalYellowCards() const { return Sum(Entries, &CompetitionStatEntry::YellowCards); }
    int TotalRedCards() const { return Sum(Entries, &CompetitionStatEntry::RedCards); }
    int TotalInjuries() const { return Sum(Entries, &CompetitionStatEntry::Injuries); }
    int TotalTitles() const { return Sum(Entries, &CompetitionStatEntry::Titles); }
    int TotalTopScorerAwards() const { return Sum(Entries, &CompetitionStatEntry::TopScorerAwards); }
    int TotalTopAssistAwards() const { return Sum(Entries, &CompetitionStatEntry::TopAssistAwards); }
};
// The totals are methods and are not listed, so only the two stored members are described.
BOOST_DESCRIBE_STRUCT(UserCareerStats, (), (Entries, UnlockedTournaments))

struct UserCareerCollection {
    UserCareerStats stats;
};
BOOST_DESCRIBE_STRUCT(UserCareerCollection, (), (stats))
