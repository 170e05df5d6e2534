/*
 * Checks the statistics screens of a league, a knockout cup and a world cup, built from sample
 * teams and played forward without live matches. Show puts a competition into the season,
 * announces it and opens its tab, and the tests compare the screen with the competition object or
 * with counts that follow from its size. They keep the shared pointer where they need the same
 * competition again, to show it later or to read its standings.
 */
#include "season/LeagueEvents.h"
#include "season/calendar/SeasonDates.h"
#include "season/flow/SeasonManager.h"
#include "season/store/DataManager_League.h"
#include "shell/navigation/CanvasManager.h"
#include "support/Journey.h"
#include "support/SampleCompetitions.h"
#include "support/SampleWorld.h"

using testing::HasSubstr;

namespace {

class CompetitionStatsJourney : public Journey {
protected:
    CompetitionStatsJourney() { LaunchWithClub(); }

    /// Adds the competition to the season after that many match days, and picks it in the menu.
    void Show(const std::shared_ptr<Competition>& competition, int matchDays)
    {
        SampleWorld::Play(*competition, matchDays);
        DataManager_League::Ins().Run(DataManager_League::CreateCompetition(competition));
        Wait(0.1);
        LeagueEvents::OnSeasonLoaded.Raise(true);
        SeasonManager::Ins().RebuildCalendar();
        // The season event and the rebuilt calendar come before the switch, because the tap below
        // needs the tab of the competition just added.
        CanvasManager::Ins().SwitchCanvas(CanvasType::Compotiton);
        Tap("tab-" + competition->Id);
    }

    static std::shared_ptr<Competition> League()
    {
        return std::make_shared<LeagueCompetition>(SampleWorld::TeamsWithUser("Iran_Azadegan", 16),
                                                   LeagueType::Iran_Azadegan, SampleCompetitions::Start());
    }

    static std::shared_ptr<Competition> Cup(int teams)
    {
        return std::make_shared<KnockoutCompetition>(SampleWorld::TeamsWithUser("Iran_Azadegan", teams),
                                                     CupType::Iran_HazfiCup, SampleCompetitions::Start());
    }
};

TEST_F(CompetitionStatsJourney, ALeagueShowsItsTableAtTheUsersRowAndItsScorers)
{
    const auto league = League();
    Show(league, 0);
    See("هنوز گلی زده نشده است");

    // The league object of the first call is used again, so the position and top scorer read from
    // it below belong to the table on screen.
    Show(league, 12);
    Screenshot("competition-overview");
    Tap("open-table");
    See("#چلنج کاپ آسیا");
    Screenshot("competition-table", 1);
    const QString row = TextOf("competition-stats/user-standing");
    // The row starts with the position, the club's name and the matches played, 12 after twelve
    // match days.
    EXPECT_TRUE(row.startsWith(QString("%1 شیران پایتخت 12 ").arg(league->GetUserPosition()))) << row.toStdString();

    Tap("tab-scorers");
    Screenshot("competition-scorers");
    EXPECT_TRUE(TextOf("goal-scorers/scorer").endsWith(QString(" %1").arg(league->GetTopGoalScorers()[0].TotalGoals)));
    PressBack();
    SeeNo("competition-stats");
}

TEST_F(CompetitionStatsJourney, ACupsBracketHasOnlyTheRoundsItNeeds)
{
    Show(Cup(16), 2);
    Screenshot("cup-overview");
    Tap("open-bracket");
    Screenshot("cup-bracket");
    // Sixteen teams need 8 + 4 + 2 = 14 ties before the final, which is a control of its own and
    // has no finalists after two match days.
    EXPECT_EQ(CountOf("tie"), 14);
    EXPECT_EQ(TextOf("final"), "? - ? -");
    PressBack();

    Show(Cup(4), 0);
    Tap("open-bracket");
    See("نیمه‌نهایی");
    // With four teams the bracket starts at the semi-finals, so two ties stand beside the final.
    EXPECT_EQ(CountOf("tie"), 2);
}

TEST_F(CompetitionStatsJourney, TheWorldCupShowsNationsInItsGroupsAndThenInItsBracket)
{
    const auto worldCup = std::make_shared<TournamentCompetition>(
        SampleWorld::TeamsWithUser("FIFA_WorldCup", 32), GroupStageConfig{}, KnockoutStageConfig{},
        SampleCompetitions::Start(), TournamentType::FIFA_WorldCup,
        SeasonDates::LeagueTeamCount(DataManager_League::ActiveCompetitions()), 0);
    Show(worldCup, 2);
    Screenshot("tournament-overview");
    Tap("open-groups");
    See("گروه H");
    Screenshot("tournament-groups");
    EXPECT_THAT(TextOf("competition-stats/user-standing").toStdString(), HasSubstr("ایران"));
    Tap("open-group", 2);
    // The index counts from zero, so 2 opens the third group, C.
    See("group-detail/گروه C");
    Screenshot("tournament-group-detail");
    PressBack();
    SeeNo("group-detail");
    PressBack();

    Show(worldCup, 5);
    Tap("open-bracket");
    Screenshot("tournament-bracket");
    // A question mark stands for a finalist not yet known, so none may be left once the earlier
    // rounds are played.
    EXPECT_FALSE(TextOf("final").contains('?'));
}

} // namespace
