#include "bench/Budget.h"
#include "core/config/GameValues.h"
#include "engine/base/Lists.h"
#include "support/SimulatedCareer.h"

#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

/// `VELQUARIN_CAREERS` plays more.
constexpr int DefaultCareers = 40;
constexpr int Seasons = 2;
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

void PrintPlaces(const std::vector<SimulatedCareer::Story>& careers, int season)
{
    std::map<int, int> places;
    for (const auto& career : careers)
        ++places[career.seasons.at(season).place];
    Out() << "  season " << season + 1 << ", places:";
    for (const auto& [place, count] : places)
        Out() << "  " << place << ":" << count;
    Out() << "   (median days " << Median(Map(careers, [&](const auto& career) { return career.seasons[season].days; }))
          << ", median matches "
          << Median(Map(careers, [&](const auto& career) { return career.seasons[season].matches; }))
          << ", median points "
          << Median(Map(careers, [&](const auto& career) { return career.seasons[season].points; })) << ", cup won "
          << Count(Filter(careers, [&](const auto& career) { return career.seasons[season].wonCup; })) << ")\n";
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
    Out() << QString("  bought in two seasons, mean: %1 levels, %2 packs for gems, %3 for videos, %4 staff, "
                     "%5 stadiums, %6 stamina refills, %7 energy refills, %8 shop videos\n")
                 .arg(mean([](const auto& career) { return career.bought.levels; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.packs; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.videoPacks; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.staff; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.stadiums; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.staminaRefills; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.energyRefills; }), 0, 'f', 1)
                 .arg(mean([](const auto& career) { return career.bought.videos; }), 0, 'f', 1);
}

std::vector<SimulatedCareer::Story> PlayCareers(SimulatedCareer::Habits habits, int count)
{
    std::vector<SimulatedCareer::Story> careers;
    for (int seed = 1; seed <= count; ++seed) {
        SimulatedCareer career(seed, habits);
        for (int season = 0; season < Seasons && career.story.stuck.isEmpty(); ++season)
            career.PlaySeason();
        careers.push_back(career.story);
    }
    return careers;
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

/// New clubs, each with its own seed, play two seasons of the first league as a sensible user would. A keen user,
/// who plays on when the energy is gone, shows where energy runs short.
void Careers()
{
    const int wanted = qEnvironmentVariableIntValue("VELQUARIN_CAREERS");
    const int count = wanted > 0 ? wanted : DefaultCareers;
    auto careers = PlayCareers(SimulatedCareer::Sensible, count);
    const int stuck = RemoveStuck(careers);

    Out() << "  " << careers.size() << " careers of " << Seasons << " seasons in the first league, "
          << SimulatedCareer::Sensible.sessionsPerDay << " sessions a day of "
          << SimulatedCareer::Sensible.matchesPerSession << " matches\n";
    const int champions = Count(Filter(careers, [](const auto& career) {
        return std::ranges::any_of(career.seasons, [](const auto& season) { return season.place == 1; });
    }));
    const auto days = DaysOf(careers);
    const int emptyDays = Count(Filter(days, [](const auto* day) { return day->affordable.empty(); }));
    if (!careers.empty()) {
        Out() << "  overall of the eleven: drawn " << Median(Map(careers, &SimulatedCareer::Story::drawnOverall))
              << ", after the welcome pack " << Median(Map(careers, &SimulatedCareer::Story::welcomedOverall)) << "\n";
        for (int season = 0; season < Seasons; ++season)
            PrintPlaces(careers, season);
        PrintWallets(careers);
        PrintAffordable(days, emptyDays);
        PrintEnergy(days);
        PrintPurchases(careers);
    }

    auto keen = PlayCareers(SimulatedCareer::Keen, std::max(1, count / 4));
    const int keenStuck = RemoveStuck(keen);
    Out() << "  a keen user, " << SimulatedCareer::Keen.sessionsPerDay << " sessions a day of up to "
          << SimulatedCareer::Keen.matchesPerSession << " matches, " << keen.size() << " careers:\n";
    if (!keen.empty()) {
        for (int season = 0; season < Seasons; ++season)
            PrintPlaces(keen, season);
        PrintEnergy(DaysOf(keen));
        PrintPurchases(keen);
    }

    auto sparing = PlayCareers(SimulatedCareer::Sparing, std::max(1, count / 4));
    const int sparingStuck = RemoveStuck(sparing);
    Out() << "  a user who plays as often but buys nothing, " << sparing.size() << " careers:\n";
    for (int season = 0; season < Seasons && !sparing.empty(); ++season)
        PrintPlaces(sparing, season);

    Out().flush();
    Budget::Report("Careers that ended where the user could go no further",
                   Percent(stuck + keenStuck + sparingStuck, count + 2 * std::max(1, count / 4)), 0, "%");
    Budget::Report("Careers without a league title in two seasons", 100 - Percent(champions, Count(careers)), 40, "%");
    Budget::Report("Days that ended with nothing to afford", Percent(emptyDays, Count(days)), 0, "%");
    Budget::Report("Sensible sessions cut short for want of energy",
                   Sum(days, [](const auto* day) { return day->energyShortSessions; }), 0, "");
}

const Budget careers("career", Careers);

} // namespace
