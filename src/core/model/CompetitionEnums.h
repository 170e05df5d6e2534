/*
 * Names the kinds of competition and the single leagues, cups and tournaments, and describes them
 * to Boost.Describe so that code can go between values and names. The written-out enums count up
 * from 0 and set `None` apart at 1000. Since their values follow from position, inserting an entry
 * renumbers those after it.
 */
#pragma once

#include <boost/describe/enum.hpp>

// This macro declares and describes an enum in one step but takes no explicit values, so the enums
// with `None = 1000` need the written-out form and a describe list of their own.
BOOST_DEFINE_ENUM_CLASS(CompetitionType, League, Knockout, Tournament)

BOOST_DEFINE_ENUM_CLASS(LeagueMode, offlineLeague, offlineKnockout, offlineLeagueEnergy, offlineUCL, onlineVs,
                        offlineWorldCup)

/// The first ten are playable; the others supply clubs to the tournaments.
enum class LeagueType {
    Iran_PermierLeague,
    English_PermierLeague,
    Spain_Laliga,
    Italy_SerieA,
    Germany_Boundesliga,
    France_Lige1,
    Iran_Azadegan,
    Saudi_ProLeague,
    StarsLeague,
    // Value 9, the last of the playable ten. A league inserted above it would push this one past
    // that boundary.
    Portugal_PrimeiraLiga,
    Netherland_Eredivisie,
    Belgian_ProLeague,
    Turkish_SuperLig,
    English_Championship,
    Greece_SuperLeague,
    Scottish_Premiership,
    Russian_PremierLeague,
    Swiss_SuperLeague,
    Uzbekistan_SuperLeague,
    UAE_ProLeague,
    Chinese_SuperLeague,
    Japan_j1,
    Iraq_StarsLeague,
    Qatar_StarsLeague,
    Korea_League1,
    Global_League,
    // The counted values end at 25 with `Global_League`, so appending a league leaves this one
    // unchanged. The numbers between them name no league.
    None = 1000,
};
// An enumerator missing from this list still compiles, but reflection then has no name for it.
BOOST_DESCRIBE_ENUM(LeagueType, Iran_PermierLeague, English_PermierLeague, Spain_Laliga, Italy_SerieA,
                    Germany_Boundesliga, France_Lige1, Iran_Azadegan, Saudi_ProLeague, StarsLeague,
                    Portugal_PrimeiraLiga, Netherland_Eredivisie, Belgian_ProLeague, Turkish_SuperLig,
                    English_Championship, Greece_SuperLeague, Scottish_Premiership, Russian_PremierLeague,
                    Swiss_SuperLeague, Uzbekistan_SuperLeague, UAE_ProLeague, Chinese_SuperLeague, Japan_j1,
                    Iraq_StarsLeague, Qatar_StarsLeague, Korea_League1, Global_League, None)

enum class CupType {
    Iran_HazfiCup,
    England_FACup,
    Spain_CopaDelRey,
    Italy_CoppaItalia,
    Germany_DFBPokal,
    France_CoupeDeFrance,
    Saudi_KingsCup,
    // Cups and leagues do not share numbers: this is 7, while `StarsLeague` is 8, so one cannot be
    // cast to the other.
    StarsCup,
    Portugal_TacaDePortugal,
    Global_Knockout,
    None = 1000,
};
BOOST_DESCRIBE_ENUM(CupType, Iran_HazfiCup, England_FACup, Spain_CopaDelRey, Italy_CoppaItalia, Germany_DFBPokal,
                    France_CoupeDeFrance, Saudi_KingsCup, StarsCup, Portugal_TacaDePortugal, Global_Knockout, None)

enum class TournamentType {
    FIFA_WorldCup,
    FIFA_ClubWorldCup,
    UEFA_ChampionsLeague,
    UEFA_EuropaLeague,
    UEFA_EuropaConferenceLeague,
    AFC_ChampionsLeague,
    AFC_ChampionsLeague2,
    AFC_ChallengeLeague,
    Global_Tournament,
    // Not the zero value: a value-initialized `TournamentType` is `FIFA_WorldCup`, so "no
    // tournament" has to be set explicitly.
    None = 1000,
};
BOOST_DESCRIBE_ENUM(TournamentType, FIFA_WorldCup, FIFA_ClubWorldCup, UEFA_ChampionsLeague, UEFA_EuropaLeague,
                    UEFA_EuropaConferenceLeague, AFC_ChampionsLeague, AFC_ChampionsLeague2, AFC_ChallengeLeague,
                    Global_Tournament, None)
