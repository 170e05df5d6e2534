#include "bench/Budget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

/// How far a share may lie outside its range before the sample tells that it is out.
constexpr double ToleratedErrors = 2;

bool allWithinBudget = true;

/// The argument that names one topic whole, in place of the topics that contain it.
const QString ExactTopic = "=";

double StandardError(double share, int whole)
{
    return whole == 0 ? 0 : std::sqrt(share * (1 - share) / whole);
}

/// Whether the sample cannot tell that a share of at least `least` is missed.
bool MayReach(int part, int whole, double least)
{
    const double share = whole == 0 ? 0 : static_cast<double>(part) / whole;
    return whole > 0 && share + ToleratedErrors * StandardError(share, whole) >= least;
}

std::map<QString, void (*)()>& Benchmarks()
{
    static std::map<QString, void (*)()> benchmarks;
    return benchmarks;
}

} // namespace

Budget::Budget(const char* topic, void (*measure)())
{
    Benchmarks()[topic] = measure;
}

void Budget::Report(const QString& what, double figure, double limit, const QString& unit)
{
    allWithinBudget = allWithinBudget && figure <= limit;
    std::printf("%-60s %9.3f of %7.1f %-3s %s\n", qPrintable(what), figure, limit, qPrintable(unit),
                figure <= limit ? "" : "OVER");
    std::fflush(stdout);
}

void Budget::ReportWithin(const QString& what, double figure, double low, double high, const QString& unit)
{
    const bool isWithin = figure >= low && figure <= high;
    allWithinBudget = allWithinBudget && isWithin;
    std::printf("%-60s %9.3f in %g-%-7g %-3s %s\n", qPrintable(what), figure, low, high, qPrintable(unit),
                isWithin ? "" : "OUT");
    std::fflush(stdout);
}

void Budget::ReportShare(const QString& what, int part, int whole, double low, double high)
{
    const double share = whole == 0 ? 0 : static_cast<double>(part) / whole;
    const bool isWithin = MayReach(part, whole, low / 100) && MayReach(whole - part, whole, 1 - high / 100);
    allWithinBudget = allWithinBudget && isWithin;
    std::printf("%-60s %9.3f in %g-%-7g %%   ±%.1f of %d %s\n", qPrintable(what), 100 * share, low, high,
                100 * StandardError(share, whole), whole, isWithin ? "" : "OUT");
    std::fflush(stdout);
}

void Budget::ReportMedian(const QString& what, std::vector<double> values, double low, double high)
{
    const int whole = static_cast<int>(values.size());
    const auto count = [&](auto isOnItsSide) { return static_cast<int>(std::ranges::count_if(values, isOnItsSide)); };
    const bool isWithin = MayReach(count([&](double value) { return value >= low; }), whole, 0.5) &&
                          MayReach(count([&](double value) { return value <= high; }), whole, 0.5);
    allWithinBudget = allWithinBudget && isWithin;
    std::ranges::sort(values);
    std::printf("%-60s %9.3f in %g-%-7g      of %d %s\n", qPrintable(what), whole == 0 ? 0 : values[whole / 2], low,
                high, whole, isWithin ? "" : "OUT");
    std::fflush(stdout);
}

bool Budget::RunAll(const QString& filter)
{
    if (filter.startsWith(ExactTopic)) {
        const auto found = Benchmarks().find(filter.mid(ExactTopic.size()));
        if (found != Benchmarks().end())
            found->second();
        return found != Benchmarks().end() && allWithinBudget;
    }

    // Each topic is measured in a process of its own, so that none inherits what another has loaded, changed or left
    // in memory: a topic reads the same figures whether it runs alone or among the others.
    bool allWithin = true;
    for (const auto& [topic, measure] : Benchmarks()) {
        if (!topic.contains(filter))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {ExactTopic + topic});
        const bool isWithin =
            child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        allWithin = allWithin && isWithin;
    }
    return allWithin;
}

std::vector<double> TimeRuns(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (QElapsedTimer timer; runs > 0; --runs) {
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times;
}

double MedianMilliseconds(int runs, const std::function<void()>& work)
{
    return TimeRuns(runs, work)[runs / 2];
}
