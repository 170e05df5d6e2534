/*
 * Answers which leagues and which strengths a tournament admits, from one constant table that both
 * queries read through RuleOf.
 */
#include "season/flow/TournamentEntry.h"

#include <map>

namespace {

using enum LeagueType;

struct Rule {
    std::vector<LeagueType> leagues;
    std::pair<int, int> overallRange;
};

// The table below copies these lists when it is built. They have to stay above it, since such
// constants are initialised from top to bottom within a file.
const std::vector World{English_PermierLeague, Spain_Laliga,    Italy_SerieA, Germany_Boundesliga, France_Lige1,
                        Iran_PermierLeague,    Saudi_ProLeague, Japan_j1,     Korea_League1,       UAE_ProLeague};

const std::vector Europe{English_PermierLeague, Spain_Laliga,          Italy_SerieA,          Germany_Boundesliga,
                         France_Lige1,          Portugal_PrimeiraLiga, Netherland_Eredivisie, Belgian_ProLeague,
                         Turkish_SuperLig,      English_Championship,  Greece_SuperLeague,    Scottish_Premiership,
                         Russian_PremierLeague, Swiss_SuperLeague};

const std::vector Asia{Iran_PermierLeague,  Iran_Azadegan, Saudi_ProLeague,  Uzbekistan_SuperLeague, UAE_ProLeague,
                       Chinese_SuperLeague, Japan_j1,      Iraq_StarsLeague, Qatar_StarsLeague,      Korea_League1};

// The ranges within a region overlap, so strength alone may not settle on one tournament. A
// European club of 79 fits all three UEFA club rows, while one of 75 is too weak for the first and
// fits the other two.
const std::map<TournamentType, Rule> Rules{
    {TournamentType::FIFA_WorldCup, {{}, {50, 110}}},
    {TournamentType::FIFA_ClubWorldCup, {World, {80, 110}}},
    {TournamentType::UEFA_ChampionsLeague, {Europe, {78, 110}}},
    {TournamentType::UEFA_EuropaLeague, {Europe, {72, 90}}},
    {TournamentType::UEFA_EuropaConferenceLeague, {Europe, {65, 80}}},
    {TournamentType::AFC_ChampionsLeague, {Asia, {70, 99}}},
    {TournamentType::AFC_ChampionsLeague2, {Asia, {62, 80}}},
    {TournamentType::AFC_ChallengeLeague, {Asia, {55, 70}}},
};

Rule RuleOf(TournamentType tournament)
{
    // A tournament without a row gets no leagues and the range 0 to 0. The check comes first
    // because at throws for a missing key.
    return Rules.contains(tournament) ? Rules.at(tournament) : Rule{};
}

} // namespace

std::vector<LeagueType> TournamentEntry::GetLeaguesForTournament(TournamentType tournament)
{
    return RuleOf(tournament).leagues;
}

std::pair<int, int> TournamentEntry::GetTournamentOverallRange(TournamentType tournament)
{
    return RuleOf(tournament).overallRange;
}
