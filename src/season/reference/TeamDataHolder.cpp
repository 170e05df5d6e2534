/*
 * Loads the leagues and answers questions about their clubs in two ways. Queries that name a
 * league search teamData, while those with only a club id use _teamLookup, a hash built from it.
 * Initialize fills both together and must run before any query.
 */
#include "season/reference/TeamDataHolder.h"

#include "core/config/GameConfig.h"
#include "engine/base/Lists.h"
#include "season/reference/TeamLogoHolder.h"

namespace {

// The fallback of the lookups by id, which makes an unknown club give empty values instead of an
// error.
const TeamDataHolder::TeamInfo UnknownTeam{"", "", {}};

} // namespace

void TeamDataHolder::Initialize(const GameConfig& config)
{
    teamData = config.team.Entries<TeamArray, PlainJson>();
    // Without this, a repeated Initialize would keep clubs that are gone, and the contains check
    // below would hold on to old names and colours.
    _teamLookup.clear();
    for (const auto& [key, league] : teamData) {
        for (const TeamData& club : league.team) {
            // The first listing wins: a club in two leagues keeps the key, name and colours of the
            // earlier one. Clubs without an id are skipped.
            if (!club.name_en.isEmpty() && !_teamLookup.contains(club.name_en))
                _teamLookup.insert(club.name_en, {key, club.name_fa, club.colors});
        }
    }
}

const TeamArray& TeamDataHolder::LoadLeagueData(LeagueType league)
{
    return LoadLeagueData(EnumName(league));
}

const TeamArray& TeamDataHolder::LoadLeagueData(const QString& key)
{
    return teamData.At(key);
}

const TeamData& TeamDataHolder::LoadTeam(LeagueType league, const QString& teamId)
{
    if (const TeamData* club = LoadTeam(std::vector{league}, teamId))
        return *club;
    throw Error(EnumName(league) + " has no club '" + teamId + "'");
}

const TeamData* TeamDataHolder::LoadTeam(const std::vector<LeagueType>& leagues, const QString& teamId)
{
    // Leagues are searched in the caller's order. One that is missing from the configuration
    // raises an Error and is not skipped.
    for (const LeagueType league : leagues) {
        if (const TeamData* club = FindBy(LoadLeagueData(league).team, &TeamData::name_en, teamId))
            return club;
    }
    return nullptr;
}

const TeamArray_IngameRewardsItem& TeamDataHolder::IngameRewards(LeagueType league, LeagueMode mode)
{
    const TeamArray_IngameRewards& rewards = LoadLeagueData(league).ingameRewards;
    if (mode == LeagueMode::offlineLeague || mode == LeagueMode::offlineLeagueEnergy)
        return rewards.league;
    // Every mode besides the two league modes and offlineUCL is paid as a knockout, onlineVs
    // included.
    return mode == LeagueMode::offlineUCL ? rewards.ucl : rewards.knockout;
}

QString TeamDataHolder::GetLogo(const QString& teamUniqId)
{
    return TeamLogoHolder::GetTeamLogo(teamUniqId);
}

QString TeamDataHolder::GetTeamNameFa(const QString& teamId)
{
    return _teamLookup.value(teamId, UnknownTeam).NameFa;
}

QString TeamDataHolder::GetTeamLeagueType(const QString& teamId)
{
    return _teamLookup.value(teamId, UnknownTeam).LeagueType;
}

std::vector<QString> TeamDataHolder::GetTeamColors(const QString& teamId)
{
    return _teamLookup.value(teamId, UnknownTeam).Colors;
}
