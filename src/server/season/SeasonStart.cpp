/*
 * Decides whether a season sent for an account may take the place of its stored one. `Accept`
 * reads the league from the sent season and the squad and career from the account, and derives
 * from them the plan that the season is compared with, first by kinds of competition and then by
 * first kick-offs. The order of these checks matters, since the second looks up plan entries that
 * the first has shown to exist. The account is changed after the last check, so a refusal leaves
 * it as it was.
 */
#include "server/season/SeasonStart.h"

#include "club/gameplan/LineUpPower.h"
#include "engine/reflect/EnumParser.h"
#include "season/calendar/SeasonDates.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/SeasonPlan.h"
#include "server/Refusal.h"

namespace {

constexpr char OneLeague[] = "هر فصل یک لیگ دارد.";
constexpr char OtherCompetitions[] =
    "رقابت‌های این فصل با آنچه برای این لیگ برگزار می‌شود یکی نیست.";
constexpr char OtherFirstKickOffs[] =
    "تاریخ شروع رقابت‌های این فصل با تقویم امروز یکی نیست: لیگ جمعه آینده شروع می‌شود و جام و تورنمنت‌ها پس از فاصله خود از جمعه یا سه‌شنبه آینده.";

// The result refers to an object that `season` holds, so it must not outlive it. The cast relies
// on a competition of type League being a LeagueCompetition.
const LeagueCompetition& LeagueOf(const Competitions& season)
{
    const auto leagues =
        Filter(season, [](const auto& competition) { return competition->Type == CompetitionType::League; });
    Require(leagues.size() == 1, OneLeague);
    return static_cast<const LeagueCompetition&>(*leagues.front());
}

/// Sorted, since the order in which they arrive tells nothing.
std::vector<std::pair<CompetitionType, QString>> Kinds(const std::vector<SeasonPlan::Planned>& planned)
{
    // Sorted pairs compare with their repeats: a plan of one league and two equal cups does not
    // match a season of one league and one such cup.
    return SortedBy(Map(planned, [](const auto& each) { return std::pair(each.type, each.subType); }), std::identity());
}

std::vector<std::pair<CompetitionType, QString>> Kinds(const Competitions& season)
{
    return SortedBy(Map(season, [](const auto& each) { return std::pair(each->Type, each->SubType()); }),
                    std::identity());
}

/// Each competition is dated as the game makes it, and the World Cup only once its country is chosen: so each may have
/// been made on any of the days.
void RequireFirstKickOffs(const Competitions& season, const std::vector<SeasonPlan::Planned>& plan,
                          const std::vector<DateTime>& daysOfMaking)
{
    const int leagueTeamCount = SeasonDates::LeagueTeamCount(season);
    for (const auto& competition : season) {
        // The result is dereferenced unchecked, which holds because `Accept` has already found the
        // kinds of season and plan equal.
        const auto& planned = *FindIf(plan, [&](const auto& each) {
            return std::pair(each.type, each.subType) == std::pair(competition->Type, competition->SubType());
        });
        Require(!competition->Matches.empty());
        const DateTime sent{competition->Matches.front()->BeginTimeStamp};
        // Each competition looks for its own day, so a league made on one day and a World Cup made
        // on a later one both pass. With no days at all, every competition is refused.
        Require(std::ranges::any_of(
                    daysOfMaking,
                    [&](DateTime day) { return SeasonDates::FirstKickOff(planned, day, leagueTeamCount) == sent; }),
                OtherFirstKickOffs);
    }
}

} // namespace

bool SeasonStart::HasFixtureLeft(const Competition& competition, const QString& userId)
{
    return std::ranges::any_of(competition.Matches, [&](const auto& fixture) {
        return !fixture->IsEnded && (fixture->HomeId == userId || fixture->AwayId == userId);
    });
}

void SeasonStart::Accept(Account& account, const Competitions& stored, const Competitions& season, bool withWorldCup,
                         const std::vector<DateTime>& daysOfMaking)
{
    const QString& userId = account.deviceId;
    // An empty stored season passes, and so does one where the unfinished fixtures are all between
    // other teams.
    Require(std::ranges::none_of(stored, [&](const auto& competition) { return HasFixtureLeft(*competition, userId); }),
            "فصل فعلی هنوز تمام نشده است.");
    for (const auto& competition : season)
        Require(!FindIf(stored, [&](const auto& old) { return old->Id == competition->Id; }));

    UserCareerStats& career = account.careerStats->stats;
    const LeagueType league = LeagueOf(season).LeagueType;
    const auto formation = Required(EnumParser<FormationType>::TryParse(account.team->formationType));
    const int power = LineUpPower::Of(Squad::FromServer(*account.squad), formation);
    Require(SeasonPlan::IsStrongEnough(league, power), "قدرت کل شما کمتر از حد مجاز برای شرکت در این رقابت است.");
    Require(SeasonPlan::HasTitles(league, career),
            "شما پیش‌نیاز لازم برای شرکت در این مسابقه را ندارید.");
    const auto plan = SeasonPlan::Competitions(league, career.UnlockedTournaments, withWorldCup);
    Require(Kinds(season) == Kinds(plan), OtherCompetitions);
    RequireFirstKickOffs(season, plan, daysOfMaking);
    // The plan above is built from the unlocks as they were, so they are spent after it. `career`
    // refers into the account, which the caller still has to save.
    career.UnlockedTournaments = SeasonPlan::Unspent(career.UnlockedTournaments);
}
