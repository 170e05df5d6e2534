/*
 * Writes and reads the two blocks that all kinds of competition share, the teams and the fixtures.
 * Field lists given once as tuples serve both directions, which keeps their order the same. Teams
 * must be read first, because the fixtures are checked against their ids.
 */
#include "season/store/ImageBlocks.h"

#include "engine/reflect/RandomMember.h"
#include "engine/time/DateTime.h"

namespace {

// Stands where older images have the number of teams; a count cannot be negative, so the two
// cannot be confused.
constexpr int FormatMarker = -1;
constexpr int CurrentFormat = 1;

// The bytes that an item takes when all its texts and lists are empty.
constexpr int SmallestTeam = 10;
// Has to stay in step with PlayerFields, and the other two sizes with the fields of their items.
constexpr int SmallestPlayer = 14;
constexpr int SmallestMatch = 24;

constexpr int HighestOverall = 1000;
const DateTime LatestKickOff = DateTime::FromDate(QDate(9999, 12, 31));

// The stored fields in their order, for writing and for reading alike.

auto PlayerFields(auto& player)
{
    // This order is the stored format: moving, adding or removing a field makes existing images
    // unreadable. The tuple holds references, constant ones when writing, so reading through it
    // fills the player itself.
    return std::tie(player.PlayerId, player.Uid, player.Goals, player.Assists, player.YellowCards, player.RedCards,
                    player.Injuries);
}

auto MatchFields(auto& match)
{
    return std::tie(match.MatchIndex, match.HomeId, match.AwayId, match.BeginTimeStamp, match.IsEnded, match.HomeGoal,
                    match.AwayGoal, match.HomeAssists, match.AwayAssists, match.HomeYellowCards, match.AwayYellowCards,
                    match.HomeRedCards, match.AwayRedCards, match.HomeInjuries, match.AwayInjuries, match.Stage,
                    match.GroupIndex);
}

void WriteFields(BinaryWriter& writer, const auto& fields)
{
    std::apply([&](const auto&... field) { writer.Write(field...); }, fields);
}

void ReadFields(BinaryReader& reader, const auto& fields)
{
    std::apply([&](auto&... field) { reader.ReadInto(field...); }, fields);
}

CompetitionTeamShell ReadTeam(BinaryReader& reader, int format)
{
    CompetitionTeamShell team;
    reader.ReadInto(team.TeamUniqueId, team.TeamId, team.Overall);
    ImageBlocks::Require(team.Overall >= 0 && team.Overall <= HighestOverall, "strength of a team");
    // Images without a format number hold no tactics, so a formation and a tactic are drawn at
    // random, and reading the same image twice can give different ones. The head coach keeps its
    // default.
    if (format >= CurrentFormat) {
        reader.ReadInto(team.FormationType, team.TacticType, team.HeadCoach);
    } else {
        team.FormationType = RandomMember<FormationType>();
        team.TacticType = RandomMember<TacticType>();
    }
    // The count comes from the image, so it is checked before the list grows to it.
    team.CachedPlayers.resize(reader.CheckedCount(reader.Read<int>(), SmallestPlayer));
    for (CachedPlayer& player : team.CachedPlayers)
        ReadFields(reader, PlayerFields(player));
    return team;
}

// Repeated ids fall together, so the set is smaller than the list when two teams share one.
QSet<QString> UniqueIds(const TeamShells& teams)
{
    const std::vector<QString> ids = Map(teams, &CompetitionTeamShell::TeamUniqueId);
    return {ids.begin(), ids.end()};
}

} // namespace

void ImageBlocks::WriteTeams(BinaryWriter& writer, const TeamShells& teams)
{
    writer.Write(FormatMarker, CurrentFormat, Count(teams));
    for (const auto& team : teams) {
        writer.Write(team->TeamUniqueId, team->TeamId, team->Overall);
        writer.Write(team->FormationType, team->TacticType, team->HeadCoach, Count(team->CachedPlayers));
        for (const CachedPlayer& player : team->CachedPlayers)
            WriteFields(writer, PlayerFields(player));
    }
}

void ImageBlocks::WriteMatches(BinaryWriter& writer, const Fixtures& matches)
{
    writer.Write(Count(matches));
    for (const auto& match : matches)
        WriteFields(writer, MatchFields(*match));
}

TeamShells ImageBlocks::ReadTeams(BinaryReader& reader)
{
    int format = 0;
    int count = reader.Read<int>();
    // An image that starts with -1, 1, 20 has format 1 and 20 teams; one that starts with 20 has
    // format 0 and 20 teams.
    if (count == FormatMarker)
        reader.ReadInto(format, count);

    TeamShells teams(reader.CheckedCount(count, SmallestTeam));
    for (auto& team : teams)
        team = std::make_shared<CompetitionTeamShell>(ReadTeam(reader, format));
    // If 20 teams share an id between two of them, the set has 19 and the image is refused.
    Require(UniqueIds(teams).size() == count, "id of a team");
    return teams;
}

Fixtures ImageBlocks::ReadMatches(BinaryReader& reader, const TeamShells& teams)
{
    const QSet<QString> ids = UniqueIds(teams);
    Fixtures matches(reader.CheckedCount(reader.Read<int>(), SmallestMatch));
    for (auto& match : matches) {
        match = std::make_shared<CompactMatchData>();
        ReadFields(reader, MatchFields(*match));
        // Both sides must be teams of this competition, and not the same one, so later lookups by
        // id find them.
        Require(ids.contains(match->HomeId) && ids.contains(match->AwayId) && match->HomeId != match->AwayId,
                "side of a fixture");
        Require(match->BeginTimeStamp >= 0 && match->BeginTimeStamp <= LatestKickOff.ticks, "kick-off of a fixture");
    }
    return matches;
}

// The text names the part that does not fit and ends up in the error's message.
void ImageBlocks::Require(bool fits, const char* what)
{
    if (!fits)
        throw Error(QString("A stored competition has a wrong %1").arg(what));
}
