/*
 * Checks how a competition is stored: as a fixed binary image, and as that image compressed and
 * written in Base64. Saved games depend on the layout, so one image is compared byte for byte and
 * an older one must still load. Reading has to rebuild enough for play to go on exactly as before.
 * It must also refuse contradictory or damaged input with an Error, which the last test tries at
 * every position of an image.
 */
#include "engine/base/Random.h"
#include "engine/binary/BinaryWriter.h"
#include "engine/codec/DeflateCompressor.h"
#include "season/competitions/CompetitionHelper.h"
#include "season/store/CompetitionSerializer.h"
#include "support/SampleCompetitions.h"

#include <gmock/gmock.h>

using namespace SampleCompetitions;
using CompetitionSerializer::Deserialize;
using CompetitionSerializer::Serialize;

namespace {

/// One of each kind, part-way through.
Competitions Underway()
{
    // Two groups with two qualifiers each fill the tournament's bracket of four.
    const Competitions all{League(3), Cup(4), Tournament({2, 3, true, 2}, 4, -77)};
    for (const auto& competition : all) {
        // The second number is too large for 32 bits and for exact storage in a double, so a
        // narrower type on the way would change it.
        competition->Teams[0]->CachedPlayers = {{"بازیکن", 999'999'999'999'999'999, 1, 2, 3, 4, 5}};
        EndOpenMatches(*competition);
        competition->TryAdvance(SeasonDates::NoLeague);
    }
    return all;
}

TEST(CompetitionImage, HasItsStoredLayout)
{
    TeamShells teams = Teams(2);
    *teams[0] = {"A", "x", 70, FormationType::A_343A, TacticType::Cross, "c", {{"p", 0x0102, 1, 2, 3, 4, 5}}};
    teams[1]->TeamId = "";
    // Nearly every number is different, so two fields written in the wrong order would change the
    // image. Values such as 0x0304 have two unlike bytes and so show the byte order as well.
    const auto match = std::make_shared<CompactMatchData>(
        CompactMatchData{0, true, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "A", "B", 0x0304, 11, 12});
    KnockoutCompetition cup(teams, CupType::None, 0, 2, {match});
    cup.Id = "i";
    cup.IsFinished = true;

    const QByteArray image = QByteArray::fromHex("0169 01000000 01  e8030000 00000000 02000000"
                                                 "ffffffff 01000000 02000000"
                                                 "0141 0178 46000000 02000000 05000000 0163"
                                                 "01000000 0170 0201000000000000 0102030405"
                                                 "0142 00 46000000 00000000 00000000 00 00000000"
                                                 "01000000 00 0141 0142 0403000000000000 01 0102030405060708090a 0b0c");
    EXPECT_EQ(Serialize(cup).toHex(), image.toHex());
    // Reading and writing again must give the same bytes, so nothing stored is lost on the way in.
    EXPECT_EQ(Serialize(*Deserialize(image)).toHex(), image.toHex());
    EXPECT_EQ(Serialize(*Deserialize(Serialize(LeagueCompetition({}, LeagueType::None, 0, {})))).size(), 66);
}

TEST(CompetitionImage, ARestoredCompetitionPlaysOnAsTheOriginalDoes)
{
    for (const auto& original : Underway()) {
        // Matches name their teams by the other id, so this one can be changed without breaking
        // them.
        original->Teams[1]->TeamId = QString(200, u'ش'); // Its length takes two bytes.
        const auto restored = CompetitionSerializer::Unpack(CompetitionSerializer::Pack(*original));
        PlayOut(*original);
        PlayOut(*restored);

        EXPECT_TRUE(restored->IsFinished);
        // Both are played to the end before the comparison, so a difference in restored state that
        // affects later rounds shows up here too.
        EXPECT_EQ(Serialize(*restored), Serialize(*original));
    }
}

TEST(CompetitionImage, ATeamKeepsItsGroupAndPlaceUnderAnotherId)
{
    const auto original = Tournament();
    // Groups and matches must follow the new id, or the restored tournament could not place this
    // team after it is played out.
    original->ReplaceTeamUniqueId("A", "new device");
    const auto restored = Deserialize(Serialize(*original));
    PlayOut(*restored);

    EXPECT_EQ(restored->GetTeamPosition("new device"), 1);
}

TEST(CompetitionImage, ReadsTheOlderTeamLayout)
{
    for (const bool isMarked : {false, true}) {
        BinaryWriter old;
        old.Write(QString("id"), CompetitionType::League, false, LeagueType::StarsLeague, 0);
        // An older image may have the number of teams straight away or a marker before it. No
        // count can be -1, so a reader can tell the two apart by this value.
        if (isMarked)
            old.Write(-1, 0);
        old.Write(1, QString("A"), QString("Arsenal"), 88, 0, 0);

        const auto team = Deserialize(old.Bytes())->Teams.at(0);
        EXPECT_EQ(team->TeamId, "Arsenal");
        EXPECT_EQ(team->Overall, 88);
        // These images hold no coach, so the field is left empty when they are read.
        EXPECT_TRUE(team->HeadCoach.isEmpty());
    }
}

TEST(CompetitionImage, RefusesWhatDoesNotFit)
{
    const std::vector<void (*)(KnockoutCompetition&)> faults = {
        [](KnockoutCompetition& cup) { cup.CurrentRound = 2; },
        [](KnockoutCompetition& cup) { cup.Matches[0]->HomeId = "stranger"; },
        [](KnockoutCompetition& cup) { cup.Matches[0]->BeginTimeStamp = INT64_MAX; },
        [](KnockoutCompetition& cup) { cup.Teams[0]->TacticType = static_cast<TacticType>(11); },
        [](KnockoutCompetition& cup) { cup.ReplaceTeamUniqueId("A", "B"); },
    };
    for (const auto breakIt : faults) {
        const auto cup = Cup(4);
        breakIt(*cup);
        EXPECT_THROW(Deserialize(Serialize(*cup)), Error);
    }
    EXPECT_THAT([] { Deserialize(QByteArray::fromHex("0169 07000000 00")); },
                testing::ThrowsMessage<Error>("Unknown competition type: 7"));
    EXPECT_THROW(Deserialize(QByteArray::fromHex("808080808000")), Error);
    // Overwrites the first character of the id, just after its length, with a byte that cannot
    // occur in UTF-8.
    EXPECT_THROW(Deserialize(Serialize(*Cup(4)).replace(1, 1, "\xFF")), Error);
    EXPECT_THROW(CompetitionSerializer::Unpack("not Base64"), Error);
    // A megabyte of zeros shrinks to very little, so a short text can unfold into a huge image. It
    // is refused although a whole, valid cup stands at its start.
    const QByteArray padded = Serialize(*Cup(4)) + QByteArray(1 << 20, '\0');
    EXPECT_THROW(CompetitionSerializer::Unpack(DeflateCompressor::CompressBytesV2(padded).toBase64()), Error);
}

TEST(CompetitionImage, ACutOrMutatedImageIsRefusedOrSafeToPlay)
{
    // A fixed seed makes the random bytes the same in each run, so a failure can be repeated.
    Random::Seed(1);
    for (const auto& competition : Underway()) {
        const QByteArray image = Serialize(*competition);
        for (int position = 0; position < image.size(); ++position) {
            // Every shorter beginning of the image, from empty to one byte less than whole, must
            // be refused.
            EXPECT_THROW(Deserialize(image.first(position)), Error);
            for (const int byte : {0, 1, 0x7F, 0xFF, Random::Range(0, 256)}) {
                // Starts from the intact image each time, so exactly one position differs, or none
                // if the new byte equals the old.
                QByteArray mutated = image;
                mutated[position] = static_cast<char>(byte);
                std::shared_ptr<Competition> restored;
                try {
                    restored = Deserialize(mutated);
                } catch (const Error&) {
                    // An Error is a proper refusal; any other exception leaves the loop and fails
                    // the test.
                    continue;
                }
                // What was accepted has to hold up in use: it is played to its end, ranked and
                // asked for its names, since a bad index or id may not matter until then.
                PlayOut(*restored);
                restored->GetTeamPosition("A");
                for (const auto& match : restored->Matches)
                    CompetitionHelper::GetSubTypeName({restored, match});
            }
        }
    }
}

} // namespace
