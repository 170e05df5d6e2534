#include "bench/Budget.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

bool allWithinBudget = true;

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

bool Budget::RunAll(const QString& filter)
{
    for (const auto& [topic, measure] : Benchmarks()) {
        if (topic.contains(filter))
            measure();
    }
    return allWithinBudget;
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
