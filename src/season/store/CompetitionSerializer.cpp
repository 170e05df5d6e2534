/*
 * Turns a competition into a byte image and back, and wraps that image as text. The image holds a
 * common head, the fields of its kind, the teams and then the fixtures. Nothing in it names its
 * fields, so each reader must take them in exactly the order in which WriteKind and Serialize put
 * them. Reading checks the numbers against each other with Require before it builds the object,
 * and a mismatch ends in an Error.
 */
#include "season/store/CompetitionSerializer.h"

#include "engine/codec/DeflateCompressor.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/KnockoutHelper.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/TournamentCompetition.h"
#include "season/store/ImageBlocks.h"

using ImageBlocks::Require;

namespace {

/// Many times the largest competition, a league's season with every fixture, which takes about 20 KiB, so that an
/// image from outside can inflate to no more.
constexpr qsizetype MaxImageBytes = 256 << 10;

// Writes the fields that only one kind has. A field added here needs its counterpart at the same
// place in the matching reader, and images already stored would then no longer line up.
void WriteKind(BinaryWriter& writer, const Competition& competition)
{
    if (const auto* league = dynamic_cast<const LeagueCompetition*>(&competition)) {
        writer.Write(league->LeagueType, league->TotalRounds);
    } else if (const auto* cup = dynamic_cast<const KnockoutCompetition*>(&competition)) {
        writer.Write(cup->CupType, cup->CurrentRound, cup->InitialTeamCount);
    } else {
        // A cast to a reference throws for any other type, so a new kind cannot be written
        // silently as a tournament.
        const auto& tournament = dynamic_cast<const TournamentCompetition&>(competition);
        const GroupStageConfig& groups = tournament.GroupConfig;
        writer.Write(tournament.TournamentType, tournament.GroupDrawSeed());
        writer.Write(groups.NumberOfGroups, groups.TeamsPerGroup, groups.HomeAndAway, groups.QualifiersPerGroup);
        writer.Write(tournament.KnockoutConfig.BracketSize, tournament.KnockoutConfig.TwoLegged);
        writer.Write(tournament.CurrentKnockoutRound(), tournament.KnockoutMatchStartIndex());
    }
}

// Rounds count from 0, so the round count itself is already out of range.
bool IsRoundOf(int round, int bracketSize)
{
    return round >= 0 && round < KnockoutHelper::GetRoundCount(bracketSize);
}

// The league's own fields come before the teams, so they can only be checked once both blocks are
// read.
std::shared_ptr<Competition> ReadLeague(BinaryReader& reader)
{
    const auto leagueType = reader.Read<LeagueType>();
    const auto totalRounds = reader.Read<int>();
    const TeamShells teams = ImageBlocks::ReadTeams(reader);
    const Fixtures matches = ImageBlocks::ReadMatches(reader, teams);

    // Allows two rounds for each team: 20 teams may have up to 40, which leaves room for the 38 of
    // a home and away season.
    Require(totalRounds >= 0 && totalRounds <= 2 * Count(teams), "number of rounds");
    for (const auto& match : matches)
        Require(match->MatchIndex < totalRounds, "round of a fixture");
    return std::make_shared<LeagueCompetition>(teams, leagueType, totalRounds, matches);
}

std::shared_ptr<Competition> ReadCup(BinaryReader& reader)
{
    const auto cupType = reader.Read<CupType>();
    const auto currentRound = reader.Read<int>();
    const auto initialTeamCount = reader.Read<int>();
    const TeamShells teams = ImageBlocks::ReadTeams(reader);
    const Fixtures matches = ImageBlocks::ReadMatches(reader, teams);

    // The count is stored beside the team list, and the two have to agree because the rounds are
    // worked out from it.
    Require(initialTeamCount == Count(teams), "number of teams");
    Require(IsRoundOf(currentRound, initialTeamCount), "current round");
    // A cup holds ties up to its current round, and that round itself is included.
    for (const auto& match : matches)
        Require(match->MatchIndex <= currentRound, "round of a fixture");
    return std::make_shared<KnockoutCompetition>(teams, cupType, currentRound, initialTeamCount, matches);
}

/// The group fixtures come first, each of a group that exists, and the bracket's ties from its start on.
void CheckStages(const Fixtures& matches, int groupCount, int bracketStart)
{
    const bool hasBracket = bracketStart != TournamentCompetition::NoBracket;
    // NoBracket stands for a tournament that has no ties yet; any other start has to be the index
    // of a stored fixture.
    Require(!hasBracket || HasIndex(matches, bracketStart), "start of the bracket");
    for (int index = 0; index < Count(matches); ++index) {
        // With a start of 48, fixtures 0 to 47 must be of the group stage and those from 48 on of
        // the bracket. Without a bracket, all must be of the group stage.
        const bool isTie = hasBracket && index >= bracketStart;
        const int stage = isTie ? TournamentCompetition::BracketStage : TournamentCompetition::GroupStage;
        Require(matches[index]->Stage == stage && matches[index]->GroupIndex < groupCount, "stage of a fixture");
    }
}

std::shared_ptr<Competition> ReadTournament(BinaryReader& reader)
{
    const auto tournamentType = reader.Read<TournamentType>();
    const auto seed = reader.Read<int>();
    GroupStageConfig groups;
    reader.ReadInto(groups.NumberOfGroups, groups.TeamsPerGroup, groups.HomeAndAway, groups.QualifiersPerGroup);
    KnockoutStageConfig bracket;
    reader.ReadInto(bracket.BracketSize, bracket.TwoLegged);
    const auto currentRound = reader.Read<int>();
    const auto bracketStart = reader.Read<int>();
    const TeamShells teams = ImageBlocks::ReadTeams(reader);
    const Fixtures matches = ImageBlocks::ReadMatches(reader, teams);

    // Checked even when there is no bracket yet, so the stored round has to be valid from the
    // beginning.
    Require(IsRoundOf(currentRound, bracket.BracketSize), "current round");
    CheckStages(matches, groups.NumberOfGroups, bracketStart);
    return std::make_shared<TournamentCompetition>(teams, groups, bracket, matches, tournamentType, seed, currentRound,
                                                   bracketStart);
}

// Takes the type as a plain number because an image can hold one that matches no enumerator; such
// a number passes every case and reaches the throw.
std::shared_ptr<Competition> ReadKind(BinaryReader& reader, int type)
{
    switch (static_cast<CompetitionType>(type)) {
    case CompetitionType::League:
        return ReadLeague(reader);
    case CompetitionType::Knockout:
        return ReadCup(reader);
    case CompetitionType::Tournament:
        return ReadTournament(reader);
    }
    throw Error(QString("Unknown competition type: %1").arg(type));
}

} // namespace

QByteArray CompetitionSerializer::Serialize(const Competition& competition)
{
    BinaryWriter writer;
    // The id and the finished flag go here, ahead of the kind's fields, since all kinds share
    // them.
    writer.Write(competition.Id, competition.Type, competition.IsFinished);
    WriteKind(writer, competition);
    ImageBlocks::WriteTeams(writer, competition.Teams);
    ImageBlocks::WriteMatches(writer, competition.Matches);
    return writer.Bytes();
}

std::shared_ptr<Competition> CompetitionSerializer::Deserialize(const QByteArray& bytes)
{
    BinaryReader reader(bytes);
    const auto id = reader.Read<QString>();
    const auto type = reader.Read<int>();
    const auto isFinished = reader.Read<bool>();
    const auto competition = ReadKind(reader, type);
    Require(!id.isEmpty(), "id");
    // The readers build the object without these two, so they are set on it afterwards.
    competition->Id = id;
    competition->IsFinished = isFinished;
    return competition;
}

QString CompetitionSerializer::Pack(const Competition& competition)
{
    // Base64 is plain ASCII, so Latin-1 turns it into text without loss.
    return QString::fromLatin1(DeflateCompressor::CompressBytesV2(Serialize(competition)).toBase64());
}

std::shared_ptr<Competition> CompetitionSerializer::Unpack(const QString& text)
{
    // By default Qt skips characters that are not Base64; this option makes them an error, so that
    // damaged text is refused rather than decoded to other bytes.
    const auto deflated = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    Require(static_cast<bool>(deflated), "Base64 form");
    // The limit applies to the inflated size, as a short text can inflate to a very large one.
    return Deserialize(DeflateCompressor::DecompressBytesV2(*deflated, MaxImageBytes));
}
