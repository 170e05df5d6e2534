/*
 * Answers from fixed tables which cup goes with a league, and which leagues and team strengths a
 * tournament admits. Both tournament queries read the same Entrants row, so the leagues and the
 * range of a tournament are kept in one place. What the tables do not list yields a neutral answer
 * instead of an error.
 */
#include "season/competitions/CompetitionEntryRules.h"

namespace {

using enum LeagueType;

// The two Iranian leagues share one cup. A league without a row, such as Japan_j1, gets `None`.
const std::map<LeagueType, CupType> Cups = {
    {Iran_PermierLeague, CupType::Iran_HazfiCup},
    {English_PermierLeague, CupType::England_FACup},
    {Spain_Laliga, CupType::Spain_CopaDelRey},
    {Italy_SerieA, CupType::Italy_CoppaItalia},
    {Germany_Boundesliga, CupType::Germany_DFBPokal},
    {France_Lige1, CupType::France_CoupeDeFrance},
    {Iran_Azadegan, CupType::Iran_HazfiCup},
    {Saudi_ProLeague, CupType::Saudi_KingsCup},
    {StarsLeague, CupType::StarsCup},
    {Portugal_PrimeiraLiga, CupType::Portugal_TacaDePortugal},
};

const std::vector<LeagueType> World = {
    English_PermierLeague, Spain_Laliga,    Italy_SerieA, Germany_Boundesliga, France_Lige1,
    Iran_PermierLeague,    Saudi_ProLeague, Japan_j1,     Korea_League1,       UAE_ProLeague,
};

const std::vector<LeagueType> Europe = {
    English_PermierLeague, Spain_Laliga,          Italy_SerieA,          Germany_Boundesliga, France_Lige1,
    Portugal_PrimeiraLiga, Netherland_Eredivisie, Belgian_ProLeague,     Turkish_SuperLig,    English_Championship,
    Greece_SuperLeague,    Scottish_Premiership,  Russian_PremierLeague, Swiss_SuperLeague,
};

const std::vector<LeagueType> Asia = {
    Iran_PermierLeague,  Iran_Azadegan, Saudi_ProLeague,  Uzbekistan_SuperLeague, UAE_ProLeague,
    Chinese_SuperLeague, Japan_j1,      Iraq_StarsLeague, Qatar_StarsLeague,      Korea_League1,
};

struct Entrants {
    std::vector<LeagueType> leagues;
    OverallRange strength;
};

Entrants EntrantsOf(TournamentType tournament)
{
    // Built once, on the first call, with its own copies of the lists above. The ranges overlap: a
    // strength of 79 fits all three UEFA rows (78 to 110, 72 to 90, 65 to 80), while 75 fits just
    // the last two.
    static const std::map<TournamentType, Entrants> entrants = {
        {TournamentType::FIFA_WorldCup, {{}, {50, 110}}},
        {TournamentType::FIFA_ClubWorldCup, {World, {80, 110}}},
        {TournamentType::UEFA_ChampionsLeague, {Europe, {78, 110}}},
        {TournamentType::UEFA_EuropaLeague, {Europe, {72, 90}}},
        {TournamentType::UEFA_EuropaConferenceLeague, {Europe, {65, 80}}},
        {TournamentType::AFC_ChampionsLeague, {Asia, {70, 99}}},
        {TournamentType::AFC_ChampionsLeague2, {Asia, {62, 80}}},
        {TournamentType::AFC_ChallengeLeague, {Asia, {55, 70}}},
    };
    // `at` throws for a missing key, so `contains` is asked first. The fallback has no leagues and
    // the range 0 to 0, which contains no strength but 0.
    return entrants.contains(tournament) ? entrants.at(tournament) : Entrants{};
}

} // namespace

CupType CompetitionEntryRules::GetCupForLeague(LeagueType league)
{
    return Cups.contains(league) ? Cups.at(league) : CupType::None;
}

std::vector<LeagueType> CompetitionEntryRules::GetLeaguesForTournament(TournamentType tournament)
{
    return EntrantsOf(tournament).leagues;
}

OverallRange CompetitionEntryRules::GetTournamentOverallRange(TournamentType tournament)
{
    return EntrantsOf(tournament).strength;
}
