/*
 * Holds fixed lists of leagues, cups and tournaments, whose order TrophyCabinet follows line by
 * line. A competition left out of them gets no trophy line, even when the career record has titles
 * for it.
 */
#include "season/career/CompetitionListProvider.h"

#include "engine/base/Lists.h"

std::vector<LeagueType> CompetitionListProvider::GetOrderedLeagues()
{
    using enum LeagueType;
    return {StarsLeague,  English_PermierLeague, Spain_Laliga,    Italy_SerieA,       Germany_Boundesliga,
            France_Lige1, Portugal_PrimeiraLiga, Saudi_ProLeague, Iran_PermierLeague, Iran_Azadegan};
}

std::vector<CupType> CompetitionListProvider::GetOrderedCups()
{
    using enum CupType;
    return {StarsCup,         England_FACup,        Spain_CopaDelRey,        Italy_CoppaItalia,
            Germany_DFBPokal, France_CoupeDeFrance, Portugal_TacaDePortugal, Saudi_KingsCup,
            Iran_HazfiCup};
}

std::vector<TournamentType> CompetitionListProvider::GetOrderedTournaments()
{
    using enum TournamentType;
    return {FIFA_WorldCup,        FIFA_ClubWorldCup,           UEFA_ChampionsLeague,
            UEFA_EuropaLeague,    UEFA_EuropaConferenceLeague, AFC_ChampionsLeague,
            AFC_ChampionsLeague2, AFC_ChallengeLeague};
}

std::vector<LeagueType> CompetitionListProvider::GetPlayableLeagues()
{
    // With the identity as key, the order comes from the values of LeagueType and not from the
    // list above.
    return SortedBy(GetOrderedLeagues(), std::identity());
}
