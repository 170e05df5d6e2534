/*
 * Covers when matches are played and how competitions are stored. The calendar tests group
 * fixtures into days, the date tests set GameClock or pass in team counts to get kick-offs and
 * intervals, and the store test follows a competition from memory to the copy in Preferences. The
 * clock, the events and the stored competitions are shared static state.
 */
#include "season/calendar/SeasonCalendar.h"
#include "core/util/GameClock.h"
#include "engine/base/Lists.h"
#include "engine/binary/BinaryWriter.h"
#include "engine/platform/Preferences.h"
#include "season/LeagueEvents.h"
#include "season/calendar/SeasonDates.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/DataManager_League.h"
#include "support/Frames.h"
#include "support/SampleCompetitions.h"

#include <gmock/gmock.h>

using namespace SampleCompetitions;
using testing::ElementsAre;

namespace {

TEST(SeasonCalendar, SortsByKickOffAndGroupsByDate)
{
    const auto league = League(2);
    const auto cup = Cup(8);
    // The two changed kick-offs lie one tick apart on either side of midnight, so they must land
    // on different days although they almost coincide.
    const DateTime midnight = Start().Date() + TimeSpan::Days(1);
    cup->Matches[0]->BeginTimeStamp = midnight.ticks;
    cup->Matches[1]->BeginTimeStamp = midnight.ticks - 1;
    SeasonCalendar calendar;
    EXPECT_EQ(calendar.GetPreviousMatchDay(Start()), nullptr);

    calendar.Build({league, cup});

    // Keep this a reference: the checks below compare addresses of days inside the calendar, and a
    // copy would have different ones.
    const std::vector<CalendarDay>& days = calendar.GetAllMatchDays();
    ASSERT_EQ(days.size(), 3);
    EXPECT_THAT(Map(days[0].Matches, &ScheduledMatch::MatchData),
                ElementsAre(league->Matches[0], cup->Matches[2], cup->Matches[3], cup->Matches[1]));
    EXPECT_EQ(days[0].DayName() + " " + days[0].ShortDate(), "جمعه 1404/10/12");
    EXPECT_EQ(calendar.GetDay(Start()), &days[0]);
    // Cup match 0 is played at midnight itself, on days[1], yet the next day is days[2]. The day
    // asked about is skipped in both directions.
    EXPECT_EQ(calendar.GetNextMatchDay(midnight), &days[2]);
    EXPECT_EQ(calendar.GetPreviousMatchDay(midnight + TimeSpan::Hours(1)), &days[0]);
    EXPECT_EQ(calendar.GetMatchesByCompetition(*league).size(), 2);
}

TEST(SeasonDates, TheNextFridayAndTuesdayAreNeverToday)
{
    // Eight hours before Start is still the same Friday, so the next one is a week away. Nineteen
    // hours before is Thursday, and then Start itself is the answer. Tuesday's kick-off is two
    // hours later in the day than Friday's.
    GameClock::Set(Start() - TimeSpan::Hours(8));
    EXPECT_EQ(SeasonDates::GetNextFriday(), Start() + TimeSpan::Days(7));
    EXPECT_EQ(SeasonDates::GetNextTuesday(), Start() + TimeSpan::Days(4) + TimeSpan::Hours(2));

    GameClock::Set(Start() - TimeSpan::Hours(19));
    EXPECT_EQ(SeasonDates::GetNextFriday(), Start());
}

TEST(SeasonDates, IntervalsSpreadTheRoundsOverTheSeasonsLeague)
{
    const int none = SeasonDates::LeagueTeamCount({Cup(4)});
    EXPECT_EQ(none, SeasonDates::NoLeague);
    EXPECT_EQ(SeasonDates::GetKnockoutIntervalDays(32, none), 21);
    EXPECT_EQ(SeasonDates::GetTournamentIntervalDays(16, 8, false, false, 1, none), 21);

    // The cup is passed over and the league's 16 teams are counted, wherever the league stands in
    // the list.
    const int clubs = SeasonDates::LeagueTeamCount({Cup(4), League(16)});
    EXPECT_EQ(clubs, 16);
    // A larger league lasts longer, so the same five knockout rounds lie further apart: 34 days
    // with 16 clubs, 41 with 20. A single team leaves no rounds to spread and gets the 21 days
    // used without a league.
    EXPECT_EQ(SeasonDates::GetKnockoutIntervalDays(32, clubs), 34);
    EXPECT_EQ(SeasonDates::GetKnockoutIntervalDays(32, 20), 41);
    EXPECT_EQ(SeasonDates::GetKnockoutIntervalDays(1, clubs), 21);
    EXPECT_EQ(SeasonDates::GetTournamentIntervalDays(16, 8, false, false, 1, clubs), 13);
    EXPECT_EQ(SeasonDates::GetTournamentIntervalDays(16, 4, true, false, 0, clubs), 19);
}

TEST(CompetitionStore, ReplacesInPlaceWritesTheDeviceCopyAndThenAnnounces)
{
    const DataManager_League store;
    // Declared before the listeners, so that it outlives them: they write to it by reference.
    QStringList heard;
    const Subscription listeners[] = {
        LeagueEvents::OnCompetitionCreated.Subscribe([&](auto) { heard << "created"; }),
        LeagueEvents::OnCompetitionUpdated.Subscribe([&](auto) { heard << "updated"; }),
        LeagueEvents::OnCompetitionsChanged.Subscribe([&] { heard << "changed"; }),
    };
    const Competitions stored{League(2), Cup(2)};
    const auto replaced = League(4);
    // The shared id makes the last call below replace the four-team league where it stands, ahead
    // of the cup, instead of adding a third entry.
    replaced->Id = stored[0]->Id;

    Frames::Await(DataManager_League::CreateCompetition(replaced));
    Frames::Await(DataManager_League::CreateCompetition(stored[1]));
    Frames::Await(DataManager_League::UpdateCompetition(stored[0]));

    EXPECT_EQ(DataManager_League::ActiveCompetitions(), stored);
    EXPECT_EQ(heard.join(' '), "created changed created changed updated changed");
    // Rebuilds the expected copy by hand: the number of competitions, then for each its id, the
    // length of its image and the image. A change to that layout or its order fails here.
    BinaryWriter copy;
    copy.Write(2);
    for (const auto& competition : stored) {
        const QByteArray image = CompetitionSerializer::Serialize(*competition);
        copy.Write(competition->Id, Count(image));
        copy.WriteBytes(image);
    }
    EXPECT_EQ(Preferences::GetString("user_competitions_data"), copy.Bytes().toBase64());
}

} // namespace
