#include "server/season/SeasonStart.h"

#include "club/gameplan/LineUpPower.h"
#include "engine/reflect/EnumParser.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/SeasonPlan.h"
#include "server/Refusal.h"

namespace {

constexpr char OneLeague[] = "هر فصل یک لیگ دارد.";
constexpr char OtherCompetitions[] =
    "رقابت‌های این فصل با آنچه برای این لیگ برگزار می‌شود یکی نیست.";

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
    return SortedBy(Map(planned, [](const auto& each) { return std::pair(each.type, each.subType); }), std::identity());
}

std::vector<std::pair<CompetitionType, QString>> Kinds(const Competitions& season)
{
    return SortedBy(Map(season, [](const auto& each) { return std::pair(each->Type, each->SubType()); }),
                    std::identity());
}

} // namespace

bool SeasonStart::HasFixtureLeft(const Competition& competition, const QString& userId)
{
    return std::ranges::any_of(competition.Matches, [&](const auto& fixture) {
        return !fixture->IsEnded && (fixture->HomeId == userId || fixture->AwayId == userId);
    });
}

void SeasonStart::Accept(Account& account, const Competitions& stored, const Competitions& season, bool withWorldCup)
{
    const QString& userId = account.deviceId;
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
    Require(Kinds(season) == Kinds(SeasonPlan::Competitions(league, career.UnlockedTournaments, withWorldCup)),
            OtherCompetitions);
    career.UnlockedTournaments = SeasonPlan::Unspent(career.UnlockedTournaments);
}
