/*
 * Computes a fan count from career entries and fixed point tables. An entry counts twice over: for
 * its match results, and once for the competition itself, looked up by type and id. The sums are
 * added to MinFanbase and limited at the end. Attendance then takes a fixed share of that count.
 */
#include "club/stadium/FanbaseRules.h"

#include "engine/reflect/EnumParser.h"

namespace {

constexpr std::int64_t FansPerWin = 90;
constexpr std::int64_t FansPerDraw = 10;
constexpr std::int64_t FansPerLoss = -80;
constexpr float AttendanceShare = 0.3f;

const std::map<LeagueType, int> LeaguePoints{
    {LeagueType::Iran_PermierLeague, 250},  {LeagueType::English_PermierLeague, 1500},
    {LeagueType::Spain_Laliga, 1250},       {LeagueType::Italy_SerieA, 1000},
    {LeagueType::Germany_Boundesliga, 800}, {LeagueType::France_Lige1, 600},
    {LeagueType::Iran_Azadegan, 150},       {LeagueType::Saudi_ProLeague, 400},
    {LeagueType::StarsLeague, 1750},        {LeagueType::Portugal_PrimeiraLiga, 500},
};

const std::map<CupType, int> KnockoutPoints{
    {CupType::Iran_HazfiCup, 125},     {CupType::England_FACup, 750},    {CupType::Spain_CopaDelRey, 625},
    {CupType::Italy_CoppaItalia, 500}, {CupType::Germany_DFBPokal, 400}, {CupType::France_CoupeDeFrance, 300},
    {CupType::Saudi_KingsCup, 200},    {CupType::StarsCup, 775},         {CupType::Portugal_TacaDePortugal, 250},
};

const std::map<TournamentType, int> TournamentPoints{
    {TournamentType::FIFA_WorldCup, 500},
    {TournamentType::FIFA_ClubWorldCup, 200},
    {TournamentType::UEFA_ChampionsLeague, 500},
    {TournamentType::UEFA_EuropaLeague, 350},
    {TournamentType::UEFA_EuropaConferenceLeague, 300},
    {TournamentType::AFC_ChampionsLeague, 250},
    {TournamentType::AFC_ChampionsLeague2, 200},
    {TournamentType::AFC_ChallengeLeague, 150},
};

template <class Competition>
int PointsIn(const std::map<Competition, int>& table, const QString& competitionId)
{
    // An id that does not parse becomes None. None has no row in the tables and must not get one,
    // or unknown ids would start to earn points.
    const auto found = table.find(EnumParser<Competition>::TryParse(competitionId).value_or(Competition::None));
    return found == table.end() ? 0 : found->second;
}

std::int64_t Match(const CompetitionStatEntry& entry)
{
    // 10 wins, 4 draws and 5 losses give 900 + 40 - 400 = 540. The result may be negative. The
    // 64-bit constants keep the products from overflowing an int.
    return FansPerWin * entry.Wins + FansPerDraw * entry.Draws + FansPerLoss * entry.Losses;
}

std::int64_t Trophy(const CompetitionStatEntry& entry)
{
    return FanbaseRules::GetPoints(entry.Type, entry.CompetitionId);
}

} // namespace

int FanbaseRules::Fanbase(const UserCareerStats& career)
{
    // Limiting the total, not the parts, lets losses in one competition eat up gains in another.
    // Ten losses in Iran_PermierLeague give 500 - 800 + 250 = -50, which becomes 500. The
    // narrowing to int comes after the clamp, when the value is sure to fit.
    const std::int64_t fans = MinFanbase + Sum(career.Entries, Match) + Sum(career.Entries, Trophy);
    return static_cast<int>(std::clamp<std::int64_t>(fans, MinFanbase, MaxFanbase));
}

int FanbaseRules::GetPoints(CompetitionType type, const QString& competitionId)
{
    switch (type) {
    case CompetitionType::League:
        return PointsIn(LeaguePoints, competitionId);
    case CompetitionType::Knockout:
        return PointsIn(KnockoutPoints, competitionId);
    case CompetitionType::Tournament:
        return PointsIn(TournamentPoints, competitionId);
    }
    // Reached for a type that has no table, which therefore brings no fans.
    return 0;
}

float FanbaseRules::Attendance(int fanbase)
{
    // Stays a float because the stadium rules go on calculating with it; callers cut it to whole
    // people for display.
    return static_cast<float>(fanbase) * AttendanceShare;
}
