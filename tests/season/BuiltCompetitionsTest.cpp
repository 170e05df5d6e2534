/*
 * Walks through the leagues, cups, tournaments and teams that ship with the game and checks that
 * the tables agree with one another. The same name serves as key for titles, pictures, rewards and
 * formats, so an entry added to one table but not to the others fails here. Beyond single entries,
 * the tests check that a new club can reach every league, that each competition can fill its
 * places, and that the weekly team exists. The fixture's server has to be there first, as the
 * tests read the data through static holders.
 */
#include "core/model/Squad.h"
#include "core/util/CountryFlagHolder.h"
#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/KnockoutHelper.h"
#include "season/competitions/TournamentFormat.h"
#include "season/reference/CompetitionConfigManager.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/GameplayRewardsDataHolder.h"
#include "season/reference/LeagueNameHelper.h"
#include "season/reference/TOW.h"
#include "season/reference/TeamDataHolder.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using CompetitionListProvider::GetOrderedLeagues;
using CompetitionListProvider::GetOrderedTournaments;

namespace {

const QString WorldCup = "FIFA_WorldCup";

/// The clubs and competitions that are shipped, as the real loaders read them.
class BuiltCompetitions : public testing::Test {
protected:
    TestServer server;
};

/// It has a name, pictures of its own and whole reward tables.
void ExpectPlayable(CompetitionType type, const QString& subType)
{
    SCOPED_TRACE(subType.toStdString());
    EXPECT_NE(LeagueNameHelper::Get(type, subType), "None");
    // A picture's path ends in the name it was asked for; a path with any other ending is not this
    // competition's own.
    EXPECT_TRUE(CompetitionLogoHolder::Get(type, subType).endsWith(subType));
    EXPECT_TRUE(CompetitionLogoHolder::GetTrophy(type, subType).endsWith(subType));

    const GameplayRewardIngame& match = GameplayRewardsDataHolder::IngameRewards(type, subType);
    EXPECT_THAT((std::array{match.coin, match.ttoken, match.squad_xp}), testing::Each(testing::SizeIs(3)));
    const GameplayRewardFinish& finish = GameplayRewardsDataHolder::FinishRewards(type, subType);
    // Four is the least, and longer tables pass too. The tables for a single match above must have
    // exactly three entries.
    EXPECT_THAT((std::array{finish.gem, finish.ttoken}), testing::Each(testing::SizeIs(testing::Ge(4))));
}

TEST_F(BuiltCompetitions, EveryTeamHasANameAKitAndAPicture)
{
    for (const auto& [key, league] : TeamDataHolder::teamData) {
        for (const TeamData& team : league.team) {
            const QString& id = team.name_en;
            // Nations have flags where clubs have crests, so the World Cup's teams are looked up
            // in another holder.
            const QString picture = key == WorldCup ? CountryFlagHolder::GetFlag(id) : TeamDataHolder::GetLogo(id);
            // The slash makes the whole file name match, so a longer name that merely ends in this
            // id does not pass.
            EXPECT_TRUE(picture.endsWith("/" + id)) << id.toStdString();
            // An id leads back to one league, so the same id listed under two leagues would fail
            // for one of them.
            EXPECT_EQ(TeamDataHolder::GetTeamLeagueType(id), key);
            EXPECT_NE(TeamDataHolder::GetTeamNameFa(id), "");
            EXPECT_EQ(TeamDataHolder::GetTeamColors(id).size(), 2);
        }
    }
    EXPECT_EQ(TeamDataHolder::LoadLeagueData(LeagueType::English_PermierLeague).GetLogo(1), "crests/Arsenal");
    EXPECT_EQ(TeamDataHolder::GetTeamLeagueType("iran"), WorldCup);
    // An id that is not in the data gets the default crest, and its text does not become part of
    // the path.
    EXPECT_EQ(TeamDataHolder::GetLogo("../unknown"), "crests/default");
}

TEST_F(BuiltCompetitions, EveryLeagueFillsItsCupAndPaysWhatItsCardShows)
{
    for (const LeagueType type : GetOrderedLeagues()) {
        const QString name = EnumName(type);
        SCOPED_TRACE(name.toStdString());
        const TeamArray& league = TeamDataHolder::LoadLeagueData(type);
        EXPECT_THAT(Count(league.team), testing::AnyOf(16, 18, 20));
        EXPECT_TRUE(CompetitionLogoHolder::League(league.UI.iconId).endsWith(league.UI.iconId));
        ExpectPlayable(CompetitionType::League, name);

        const GameplayRewardFinish& finish = GameplayRewardsDataHolder::FinishRewards(CompetitionType::League, name);
        // The card's first reward is compared with the second entry of the table that pays, so the
        // two lists are offset by one place. Changing either list means changing the other.
        EXPECT_EQ(league.finishRewards.league.gem.at(0), finish.gem.at(1));
        EXPECT_EQ(league.finishRewards.league.ttoken.at(0), finish.ttoken.at(1));
        EXPECT_EQ(TeamDataHolder::IngameRewards(type, LeagueMode::offlineLeague).coin,
                  GameplayRewardsDataHolder::IngameRewards(CompetitionType::League, name).coin);

        const QString cup = EnumName(CompetitionEntryRules::GetCupForLeague(type));
        ExpectPlayable(CompetitionType::Knockout, cup);
        const CompetitionConfigDto* format = CompetitionConfigManager::Data(CompetitionType::Knockout, cup);
        // Stops the test here if there is no format, since the next lines read through the
        // pointer.
        ASSERT_NE(format, nullptr);
        EXPECT_NO_THROW(KnockoutHelper::CheckBracketSize(format->BracketSize));
        // The cup draws its clubs from the league: a league of 18 can fill a bracket of 16 but not
        // one of 32.
        EXPECT_LE(format->BracketSize, Count(league.team));
    }
    EXPECT_NE(CompetitionConfigManager::Data(CompetitionType::Knockout, "None"), nullptr);
}

TEST_F(BuiltCompetitions, ANewClubCanClimbToEveryLeagueAndTournament)
{
    std::set<QString> reached;
    // The World Cup is put in from the start, because the comparison below wants every tournament
    // and this one need not be promoted by a league.
    std::set<QString> unlockable{WorldCup};
    // A pass opens each league whose required trophies come from leagues already reached, and one
    // that requires none opens at once. As long as anything can still open, a pass opens at least
    // one, so as many passes as there are leagues are enough in whatever order they are listed.
    for (int step = 0; step < Count(GetOrderedLeagues()); ++step) {
        for (const LeagueType type : GetOrderedLeagues()) {
            const TeamArray& league = TeamDataHolder::LoadLeagueData(type);
            if (std::ranges::all_of(league.trophyRequired, [&](const QString& id) { return reached.contains(id); })) {
                reached.insert(EnumName(type));
                unlockable.insert(league.PromotTournament.begin(), league.PromotTournament.end());
            }
        }
    }
    EXPECT_EQ(reached.size(), GetOrderedLeagues().size());
    // Compares both ways: a tournament that no league leads to fails, and so does a promotion to
    // one that is not on the list.
    EXPECT_THAT(unlockable, testing::UnorderedElementsAreArray(Map(GetOrderedTournaments(), EnumName<TournamentType>)));

    const TeamArray& lowest = TeamDataHolder::LoadLeagueData(GetOrderedLeagues().back());
    EXPECT_TRUE(lowest.trophyRequired.empty());
    // Checks twenty separately created squads, since each new club has to be strong enough for the
    // league it starts in.
    for (int club = 0; club < 20; ++club)
        EXPECT_GE(Squad::ForNewClub().SquadOverall(), lowest.powerRequeired);
}

TEST_F(BuiltCompetitions, EveryTournamentFindsItsTeams)
{
    for (const TournamentType type : GetOrderedTournaments()) {
        const QString name = EnumName(type);
        SCOPED_TRACE(name.toStdString());
        ExpectPlayable(CompetitionType::Tournament, name);
        const CompetitionConfigDto* format = CompetitionConfigManager::Data(CompetitionType::Tournament, name);
        ASSERT_NE(format, nullptr);
        const GroupStageConfig groups{format->NumberOfGroups, format->TeamsPerGroup, false, format->QualifiersPerGroup};
        // Groups, qualifiers and bracket have to fit together, or the check throws.
        EXPECT_NO_THROW(CheckTournamentFormat(format->MaxTournamentTeam(), groups, {format->BracketSize}));

        const OverallRange window = CompetitionEntryRules::GetTournamentOverallRange(type);
        // Counts the teams whose overall lies within the tournament's range. It is generic because
        // it is called with the World Cup's name as well as with league types.
        const auto entrants = [&](const auto& league) {
            return std::ranges::count_if(TeamDataHolder::LoadLeagueData(league).team,
                                         [&](const TeamData& team) { return window.Contains(team.formationOverall); });
        };
        // At the World Cup the user takes one of the nations away.
        const auto opponents = name == WorldCup ? entrants(WorldCup) - 1
                                                : Sum(CompetitionEntryRules::GetLeaguesForTournament(type), entrants);
        // The user fills one place, so a tournament of 32 needs 31 opponents. For the World Cup
        // one nation has already been taken off, so there all 32 must be within the range.
        EXPECT_GE(opponents, format->MaxTournamentTeam() - 1);
    }
}

TEST_F(BuiltCompetitions, EveryTeamOfTheWeekIsAClub)
{
    for (int week = 0; week < 16; ++week) {
        // The team depends on the server's time, so it is set anew after each step of seven days.
        // Sixteen steps check that many weeks in a row.
        TOW::Initialize(server.Config());
        // An id that belongs to no team has an empty name, which is how a misspelt one would show.
        EXPECT_NE(TeamDataHolder::GetTeamNameFa(TOW::team), "") << TOW::team.toStdString();
        EXPECT_GT(TOW::endTime, server.Now().ticks);
        server.AdvanceClock(TimeSpan::Days(7));
    }
}

} // namespace
