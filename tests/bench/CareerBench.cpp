#include "bench/Budget.h"
#include "bench/CareerProcesses.h"
#include "core/config/GameValues.h"
#include "engine/base/Lists.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/TeamDataHolder.h"
#include "support/SampleWorld.h"
#include "support/SimulatedCareer.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <span>

namespace {

/// Sensible careers that play the first seasons, which are enough for their shares to lie within a few points
/// (a standard error of 5 at a share of a half). `VELQUARIN_CAREERS` plays more, and the others in proportion.
constexpr int DefaultCareers = 100;
/// Of the sensible careers, those that climb the whole ladder and the keen ones, which cost most.
constexpr int ClimbersPerCareer = 5;
constexpr int KeenPerCareer = 10;
/// Careers that play their own matches live, per sensible career: a share of two thirds then has an error of about
/// 9. A few of them climb the whole ladder.
constexpr double LiveShare = 0.3;
constexpr int LiveClimbers = 5;
/// Strength gaps beyond these are few, and are counted with the gaps at the ends.
constexpr int NarrowestGap = -6;
constexpr int WidestGap = 12;
/// How far the points of a live match in the first league may lie from those of the headless careers at the same
/// strength gaps. A fifth of a point a match is six points a season, more than a new club's first matches bring.
constexpr double LivePointsTolerance = 0.2;
/// Careers that buy nothing, per sensible career: a share of a third then has an error of about 7.
constexpr double SparingShare = 0.4;
/// The seasons in which the first league is judged, and the wallet, the purchases and the currencies are shown.
constexpr int Seasons = 2;
/// How soon a sensible user should join the top league, in seasons. A career that has not joined it after the
/// longest ladder is counted as one that joins it in the season after.
constexpr int TopLeagueSoonest = 8;
constexpr int TopLeagueLatest = 15;
constexpr int LongestLadder = 20;
/// Careers are played by this many processes at once.
constexpr int Workers = 3;
/// The days of the career at whose end the wallet is shown, and then the end of each season.
const std::vector<int> WalletDays = {0, 1, 2, 3, 4, 5, 7, 9};

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

double Percent(int part, int whole)
{
    return whole == 0 ? 0 : 100.0 * part / whole;
}

int Median(std::vector<int> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The day on which a career's season began and ended, counted from 0.
std::pair<int, int> SeasonDays(const SimulatedCareer::Story& career, int season)
{
    const int first = Sum(std::span(career.seasons).first(season), &SimulatedCareer::Season::days);
    return {first, first + career.seasons[season].days - 1};
}

/// The places of the careers whose season was played in the first league.
void PrintPlaces(std::vector<SimulatedCareer::Story> careers, int season)
{
    std::erase_if(careers, [&](const auto& career) {
        return Count(career.seasons) <= season || career.seasons[season].league != SimulatedCareer::FirstLeague;
    });
    std::map<int, int> places;
    for (const auto& career : careers)
        ++places[career.seasons.at(season).place];
    Out() << "  season " << season + 1 << " in the first league, " << careers.size() << " careers, places:";
    for (const auto& [place, count] : places)
        Out() << "  " << place << ":" << count;
    Out() << "   (median days " << Median(Map(careers, [&](const auto& career) { return career.seasons[season].days; }))
          << ", median matches "
          << Median(Map(careers, [&](const auto& career) { return career.seasons[season].matches; }))
          << ", median points "
          << Median(Map(careers, [&](const auto& career) { return career.seasons[season].points; }))
          << ", median eleven at the end "
          << Median(Map(careers,
                        [&](const auto& career) {
                            return career.days.at(SeasonDays(career, season).second).formationOverall;
                        }))
          << ", cup won " << Count(Filter(careers, [&](const auto& career) { return career.seasons[season].wonCup; }))
          << ")\n";
}

void PrintWallets(const std::vector<SimulatedCareer::Story>& careers)
{
    Out() << "  medians at the end of a day:   gems  coins  tokens  energy  overall\n";
    const auto row = [&](const QString& when,
                         const std::function<const SimulatedCareer::Day*(const SimulatedCareer::Story&)>& pick) {
        std::vector<const SimulatedCareer::Day*> days;
        for (const auto& career : careers) {
            if (const auto* day = pick(career))
                days.push_back(day);
        }
        if (days.empty())
            return;
        const auto median = [&](auto member) {
            return Median(Map(days, [&](const auto* day) { return member(*day); }));
        };
        Out() << "  " << qSetFieldWidth(28) << Qt::left << when << qSetFieldWidth(7) << Qt::right
              << median([](const auto& day) { return day.wallet.gem; })
              << median([](const auto& day) { return day.wallet.coin; })
              << median([](const auto& day) { return day.wallet.t_token; })
              << median([](const auto& day) { return day.wallet.energy; })
              << median([](const auto& day) { return day.formationOverall; }) << qSetFieldWidth(0) << "\n";
    };
    for (const int index : WalletDays) {
        row(QString("day %1").arg(index + 1), [&](const SimulatedCareer::Story& career) {
            return index < Count(career.days) ? &career.days[index] : nullptr;
        });
    }
    for (int season = 0; season < Seasons; ++season) {
        row(QString("end of season %1").arg(season + 1), [&](const SimulatedCareer::Story& career) {
            int last = -1;
            for (int each = 0; each <= season; ++each)
                last += career.seasons[each].days;
            return last >= 0 ? &career.days[last] : nullptr;
        });
    }
}

void PrintAffordable(const std::vector<const SimulatedCareer::Day*>& days, int emptyDays)
{
    std::map<QString, int> kinds;
    for (const auto* day : days) {
        for (const QString& kind : day->affordable)
            ++kinds[kind];
    }
    Out() << "  affordable at the end of a day:";
    for (const auto& [kind, count] : kinds)
        Out() << "  " << kind << " " << qRound(Percent(count, Count(days))) << "%";
    Out() << "  nothing " << qRound(Percent(emptyDays, Count(days))) << "%\n";
}

void PrintEnergy(const std::vector<const SimulatedCareer::Day*>& days)
{
    const auto mean = [&](auto member) {
        return days.empty() ? 0.0 : Sum(days, member) / static_cast<double>(days.size());
    };
    Out() << QString("  energy per day: %1 regained, %2 bought, %3 used in %4 matches; sessions short of energy %5\n")
                 .arg(mean([](const auto* day) { return day->energyRegained; }), 0, 'f', 1)
                 .arg(mean([](const auto* day) { return day->energyBought; }), 0, 'f', 1)
                 .arg(mean([](const auto* day) { return day->matches * GameValues::Get().offlineLeagueEnergyCost; }), 0,
                      'f', 1)
                 .arg(mean([](const auto* day) { return day->matches; }), 0, 'f', 1)
                 .arg(Sum(days, [](const auto* day) { return day->energyShortSessions; }));
}

void PrintPurchases(const std::vector<SimulatedCareer::Story>& careers)
{
    const auto mean = [&](auto member) { return Sum(careers, member) / static_cast<double>(careers.size()); };
    Out() << QString("  bought in the whole career, mean: %1 levels, %2 packs for gems, %3 for videos, %4 staff, "
                     "%5 stadiums, %9 facility levels, %6 stamina refills, %7 energy refills, %8 shop videos\n")
                 .arg(mean([](const auto& career) { return career.bought.levels; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.packs; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.videoPacks; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.staff; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.stadiums; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.staminaRefills; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.energyRefills; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.videos; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.upgrades; }), 0, 'f', 1);
}

/// The playable leagues, the weakest first by the power that they ask for; the last is the top league.
std::vector<LeagueType> Ladder()
{
    return SortedBy(CompetitionListProvider::GetPlayableLeagues(),
                    [](LeagueType league) { return TeamDataHolder::LoadLeagueData(league).powerRequeired; });
}

/// A career joins the strongest league that it may, season by season, and stops when that is the top league.
SimulatedCareer::Story PlayCareer(SimulatedCareer::Habits habits, int seed, int seasons)
{
    SimulatedCareer career(seed, habits);
    const LeagueType top = Ladder().back();
    for (int season = 0; season < seasons && career.story.stuck.isEmpty(); ++season) {
        const LeagueType league = career.NextLeague();
        if (league == top)
            break;
        career.PlaySeason(league);
    }
    return career.story;
}

/// The first `climbers` climb the whole ladder; the others play the first seasons only.
std::vector<SimulatedCareer::Story> PlayCareers(SimulatedCareer::Habits habits, int count, int climbers = 0)
{
    return CareerProcesses::Play(
        count, Workers, [&](int seed) { return PlayCareer(habits, seed, seed <= climbers ? LongestLadder : Seasons); });
}

/// The careers that went on past the first seasons, or joined the top league before their end.
std::vector<SimulatedCareer::Story> Climbers(const std::vector<SimulatedCareer::Story>& careers)
{
    return Filter(careers, [](const auto& career) {
        return Count(career.seasons) > Seasons || career.nextLeague == Ladder().back();
    });
}

/// The season, from 1, in which the career could join the top league.
int TopSeason(const SimulatedCareer::Story& career)
{
    return career.nextLeague == Ladder().back() ? Count(career.seasons) + 1 : LongestLadder + 1;
}

int Champions(const std::vector<SimulatedCareer::Story>& careers, int seasons)
{
    return Count(Filter(careers, [&](const auto& career) {
        return std::ranges::any_of(
            std::span(career.seasons).first(std::min(seasons, Count(career.seasons))),
            [](const auto& season) { return season.league == SimulatedCareer::FirstLeague && season.place == 1; });
    }));
}

/// The days of the first seasons only.
std::vector<SimulatedCareer::Story> FirstSeasons(std::vector<SimulatedCareer::Story> careers)
{
    for (auto& career : careers) {
        const int days = Sum(std::span(career.seasons).first(std::min(Seasons, Count(career.seasons))),
                             &SimulatedCareer::Season::days);
        career.days.resize(days);
    }
    return careers;
}

/// For each league of the ladder: how many careers played it, from which season, how strong they came and went,
/// where they finished, and how many won it.
void PrintLadder(const std::vector<SimulatedCareer::Story>& careers)
{
    Out() << "  the ladder:                 power  titles  clubs  careers  from season  power, eleven: came  left"
             "   place  won it\n";
    for (const LeagueType league : Ladder()) {
        const TeamArray& data = TeamDataHolder::LoadLeagueData(league);
        std::vector<int> firsts, powersIn, elevensIn, powersOut, elevensOut, places;
        int winners = 0;
        for (const auto& career : careers) {
            const auto* first = FindBy(career.seasons, &SimulatedCareer::Season::league, league);
            if (!first) {
                if (league == Ladder().back() && TopSeason(career) <= LongestLadder)
                    firsts.push_back(TopSeason(career));
                continue;
            }
            const int season = static_cast<int>(first - career.seasons.data());
            firsts.push_back(season + 1);
            const auto [begin, end] = SeasonDays(career, season);
            const auto& came = career.days.at(std::max(0, begin - 1));
            powersIn.push_back(came.power);
            elevensIn.push_back(came.formationOverall);
            int last = season;
            for (int each = season; each < Count(career.seasons); ++each) {
                if (career.seasons[each].league == league) {
                    last = each;
                    places.push_back(career.seasons[each].place);
                }
            }
            const auto& left = career.days.at(SeasonDays(career, last).second);
            powersOut.push_back(left.power);
            elevensOut.push_back(left.formationOverall);
            winners += std::ranges::any_of(career.seasons,
                                           [&](const auto& each) { return each.league == league && each.place == 1; });
        }
        const auto [weakest, strongest] = std::ranges::minmax(Map(data.team, &TeamData::formationOverall));
        Out() << "  " << qSetFieldWidth(26) << Qt::left << EnumName(league) << qSetFieldWidth(6) << Qt::right
              << data.powerRequeired << qSetFieldWidth(8) << Count(data.trophyRequired) << qSetFieldWidth(0) << "  "
              << weakest << "-" << strongest << qSetFieldWidth(9) << firsts.size() << qSetFieldWidth(12)
              << Median(firsts) << qSetFieldWidth(0) << "     " << Median(powersIn) << " " << Median(elevensIn) << "  "
              << Median(powersOut) << " " << Median(elevensOut) << qSetFieldWidth(8) << Median(places) << winners
              << qSetFieldWidth(0) << "\n";
    }
}

/// Leagues of the ladder below the strongest that a career played, or could join, that it never played.
int Skipped(const SimulatedCareer::Story& career)
{
    const auto ladder = Ladder();
    const auto played = [&](LeagueType league) {
        return FindBy(career.seasons, &SimulatedCareer::Season::league, league) != nullptr;
    };
    const auto highest = std::ranges::find(ladder, career.nextLeague);
    return Count(Filter(std::span(ladder.begin(), highest), [&](LeagueType league) { return !played(league); }));
}

/// The careers that played the league below the top one that the fewest played.
int LeastJoined(const std::vector<SimulatedCareer::Story>& careers)
{
    const auto ladder = Ladder();
    return std::ranges::min(Map(std::span(ladder).first(ladder.size() - 1), [&](LeagueType league) {
        return Count(Filter(careers, [&](const auto& career) {
            return FindBy(career.seasons, &SimulatedCareer::Season::league, league) != nullptr;
        }));
    }));
}

/// The careers in which the least used currency could pay for something on a day of the first seasons; each
/// currency's share is printed.
int LeastUsedCurrency(const std::vector<SimulatedCareer::Story>& careers)
{
    std::map<ResourceType, int> careersUsing;
    for (const auto& career : careers) {
        std::set<ResourceType> used;
        for (const auto& day : career.days)
            used.insert(day.usable.begin(), day.usable.end());
        for (const ResourceType type : used)
            ++careersUsing[type];
    }
    int least = Count(careers);
    Out() << "  careers in which each currency paid for something within two seasons:";
    for (const ResourceType type :
         {ResourceType::Gem, ResourceType::Coin, ResourceType::TToken, ResourceType::AnalyzeToken, ResourceType::Energy,
          ResourceType::BoosterSe, ResourceType::BoosterRa, ResourceType::SkillSe, ResourceType::SkillRa}) {
        least = std::min(least, careersUsing[type]);
        Out() << "  " << EnumName(type) << " " << qRound(Percent(careersUsing[type], Count(careers))) << "%";
    }
    Out() << "\n";
    return least;
}

std::vector<const SimulatedCareer::Day*> DaysOf(const std::vector<SimulatedCareer::Story>& careers)
{
    std::vector<const SimulatedCareer::Day*> days;
    for (const auto& career : careers) {
        for (const auto& day : career.days)
            days.push_back(&day);
    }
    return days;
}

/// Those that could not go on are told of, and left out of the figures.
int RemoveStuck(std::vector<SimulatedCareer::Story>& careers)
{
    for (const auto& career : careers) {
        if (!career.stuck.isEmpty())
            Out() << "  stuck: " << career.stuck << "\n";
    }
    return static_cast<int>(std::erase_if(careers, [](const auto& career) { return !career.stuck.isEmpty(); }));
}

/// The titles of the first league in the first seasons. `who` names the careers.
void ReportFirstLeague(const QString& who, const std::vector<SimulatedCareer::Story>& careers)
{
    Budget::ReportShare(who + ": the first league won in the first season", Champions(careers, 1), Count(careers), 20,
                        50);
    Budget::ReportShare(who + ": the first league won within two seasons", Champions(careers, Seasons), Count(careers),
                        65, 100);
}

/// The headless engine hands a new club its first matches, and the live match only tires its first opponents, so
/// the live careers win fewer titles in the first season; that share is printed beside. Within two seasons, the
/// headless careers without that help win the first league about 68 % of the time, some 12–15 points below those
/// with it, and the live careers about 66 %: their range is the others' less what the help is worth.
constexpr double LiveChampionsFloor = 50;

void ReportLiveFirstLeague(const std::vector<SimulatedCareer::Story>& careers)
{
    std::printf("  the sensible user, live: the first league won in the first season by %d of %d careers\n",
                Champions(careers, 1), Count(careers));
    Budget::ReportShare("Sensible, live: the first league won within two seasons", Champions(careers, Seasons),
                        Count(careers), LiveChampionsFloor, 100);
}

/// The user's results in the first league, those of a new club's first matches or the others.
std::vector<SimulatedCareer::LeagueResult> FirstLeagueResults(const std::vector<SimulatedCareer::Story>& careers,
                                                              bool isBeginners)
{
    std::vector<SimulatedCareer::LeagueResult> results;
    for (const auto& career : careers) {
        for (const auto& result : career.firstLeague) {
            if (result.isBeginners == isBeginners)
                results.push_back(result);
        }
    }
    return results;
}

double MeanPoints(const std::vector<SimulatedCareer::LeagueResult>& results)
{
    return results.empty() ? 0
                           : Sum(results, &SimulatedCareer::LeagueResult::points) / static_cast<double>(Count(results));
}

int GapOf(const SimulatedCareer::LeagueResult& result)
{
    return std::clamp(result.strengthGap, NarrowestGap, WidestGap);
}

/// Whether the live match, steered by the scripted user, turns strength into points as the headless engine does:
/// each live result is set beside the headless careers' mean at its strength gap.
void ReportLivePoints(const std::vector<SimulatedCareer::Story>& headless,
                      const std::vector<SimulatedCareer::Story>& live)
{
    std::map<int, std::vector<SimulatedCareer::LeagueResult>> headlessByGap;
    for (const auto& result : FirstLeagueResults(headless, false))
        headlessByGap[GapOf(result)].push_back(result);
    const auto compared = Filter(FirstLeagueResults(live, false),
                                 [&](const auto& result) { return headlessByGap.contains(GapOf(result)); });
    const auto headlessPoints = [&](const auto& result) { return MeanPoints(headlessByGap.at(GapOf(result))); };
    const double expected = compared.empty() ? 0 : Sum(compared, headlessPoints) / Count(compared);
    const double played = MeanPoints(compared);
    std::printf("  points a first-league match: a new club's first, headless %.2f and live %.2f; the others, live %.2f "
                "where the headless careers took %.2f at the same strength gaps, %d matches\n",
                MeanPoints(FirstLeagueResults(headless, true)), MeanPoints(FirstLeagueResults(live, true)), played,
                expected, Count(compared));
    Budget::ReportWithin("Sensible, live: first-league points a match, less headless", played - expected,
                         -LivePointsTolerance, LivePointsTolerance, "");
}

void ReportStadium(const std::vector<SimulatedCareer::Story>& careers)
{
    const auto withStadium = Filter(careers, [](const auto& career) {
        return !career.days.empty() && career.days.back().stadiums > 1 && career.days.back().upgrades >= 2;
    });
    Budget::ReportShare("Sensible: a stadium and two of its levels within two seasons", Count(withStadium),
                        Count(careers), 50, 100);
}

void ReportLadder(const QString& who, const std::vector<SimulatedCareer::Story>& careers)
{
    const auto tops = Map(careers, TopSeason);
    Budget::ReportMedian(who + ": median season of joining the top league",
                         std::vector<double>(tops.begin(), tops.end()), TopLeagueSoonest, TopLeagueLatest);
    Budget::ReportShare(who + ": the top league joined within 15 seasons",
                        Count(Filter(tops, [](int season) { return season <= TopLeagueLatest; })), Count(careers), 50,
                        100);
}

/// A club that grows by leaps may pass a league over, but each is one that most clubs play on the way. The live
/// careers are too few for this to say much of them; their ladder is printed beside the others.
void ReportRungs(const std::vector<SimulatedCareer::Story>& careers)
{
    Budget::ReportShare("Sensible: joined the rung of the ladder that fewest join", LeastJoined(careers),
                        Count(careers), 50, 100);
}

void PrintClimb(const std::vector<SimulatedCareer::Story>& careers)
{
    PrintLadder(careers);
    Out() << "  leagues passed over on the way up, mean: "
          << Sum(careers, Skipped) / static_cast<double>(careers.size()) << "\n";
}

/// New clubs, each with its own seed, begin in the first league and climb the ladder as a sensible user would. A
/// keen user, who plays on when the energy is gone, shows where energy runs short; one who buys nothing, what
/// the matches alone achieve.
void Careers()
{
    const int wanted = qEnvironmentVariableIntValue("VELQUARIN_CAREERS");
    const int count = wanted > 0 ? wanted : DefaultCareers;
    const int keenCount = std::max(1, count / KeenPerCareer);
    const int sparingCount = std::max(1, qRound(count * SparingShare));
    const int liveCount = std::max(1, qRound(count * LiveShare));
    // The leagues of the ladder, as every career reads them.
    SampleWorld::Load();
    auto whole = PlayCareers(SimulatedCareer::Sensible, count, count / ClimbersPerCareer);
    const int stuck = RemoveStuck(whole);
    const auto careers = FirstSeasons(whole);

    Out() << "  " << careers.size() << " careers, " << SimulatedCareer::Sensible.sessionsPerDay << " sessions a day of "
          << SimulatedCareer::Sensible.matchesPerSession << " matches; the first " << Seasons << " seasons:\n";
    const auto days = DaysOf(careers);
    const int emptyDays = Count(Filter(days, [](const auto* day) { return day->affordable.empty(); }));
    int leastUsed = 0;
    if (!careers.empty()) {
        Out() << "  overall of the eleven: drawn " << Median(Map(careers, &SimulatedCareer::Story::drawnOverall))
              << ", after the welcome pack " << Median(Map(careers, &SimulatedCareer::Story::welcomedOverall)) << "\n";
        for (int season = 0; season < Seasons; ++season)
            PrintPlaces(careers, season);
        PrintWallets(careers);
        PrintAffordable(days, emptyDays);
        PrintEnergy(days);
        leastUsed = LeastUsedCurrency(careers);
        PrintPurchases(whole);
    }

    auto keen = PlayCareers(SimulatedCareer::Keen, keenCount);
    const int keenStuck = RemoveStuck(keen);
    Out() << "  a keen user, " << SimulatedCareer::Keen.sessionsPerDay << " sessions a day of up to "
          << SimulatedCareer::Keen.matchesPerSession << " matches, " << keen.size() << " careers:\n";
    if (!keen.empty()) {
        for (int season = 0; season < Seasons; ++season)
            PrintPlaces(keen, season);
        PrintEnergy(DaysOf(keen));
        PrintPurchases(keen);
    }

    auto sparing = PlayCareers(SimulatedCareer::Sparing, sparingCount);
    const int sparingStuck = RemoveStuck(sparing);
    Out() << "  a user who plays as often but buys nothing, " << sparing.size() << " careers:\n";
    for (int season = 0; season < Seasons && !sparing.empty(); ++season)
        PrintPlaces(sparing, season);

    const auto climbers = Climbers(whole);
    PrintClimb(climbers);

    SimulatedCareer::Habits livePlay = SimulatedCareer::Sensible;
    livePlay.playsLive = true;
    auto live = PlayCareers(livePlay, liveCount, std::min(LiveClimbers, liveCount / 2));
    const int liveStuck = RemoveStuck(live);
    Out() << "  the sensible user, who plays his own matches live, " << live.size() << " careers:\n";
    for (int season = 0; season < Seasons && !live.empty(); ++season)
        PrintPlaces(FirstSeasons(live), season);
    const auto liveClimbers = Climbers(live);
    if (!liveClimbers.empty())
        PrintClimb(liveClimbers);

    Out().flush();
    Budget::Report("Careers that ended where the user could go no further",
                   Percent(stuck + keenStuck + sparingStuck + liveStuck, count + keenCount + sparingCount + liveCount),
                   0, "%");
    ReportFirstLeague("Sensible", careers);
    ReportLiveFirstLeague(live);
    ReportLivePoints(careers, live);
    Budget::ReportShare("Buying nothing: the first league won within two seasons", Champions(sparing, Seasons),
                        Count(sparing), 100.0 / 3, 100);
    ReportStadium(careers);
    Budget::Report("Days that ended with nothing to afford", Percent(emptyDays, Count(days)), 0, "%");
    Budget::Report("Sensible sessions cut short for want of energy",
                   Sum(days, [](const auto* day) { return day->energyShortSessions; }), 0, "");
    Budget::ReportShare("Sensible: the least used currency spent within two seasons", leastUsed, Count(careers), 90,
                        100);
    ReportLadder("Sensible", climbers);
    ReportRungs(climbers);
    ReportLadder("Sensible, live", liveClimbers);
}

const Budget careers("career", Careers);

} // namespace
