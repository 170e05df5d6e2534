#pragma once

#include <QString>

#include <functional>
#include <vector>

/// A benchmark is a function that measures something and reports it with `Budget::Report`. It is registered by
/// `const Budget name("topic", Function);` at file scope.
class Budget {
public:
    Budget(const char* topic, void (*measure)());

    /// Prints a figure beside the most that it may be.
    static void Report(const QString& what, double figure, double limit, const QString& unit);

    /// Prints a figure beside the range that it belongs in.
    static void ReportWithin(const QString& what, double figure, double low, double high, const QString& unit);

    /// Prints the share of a sample, in percent, with its standard error, beside the range that it belongs in. It is
    /// out only when the sample tells so: when the range lies more than two standard errors away.
    static void ReportShare(const QString& what, int part, int whole, double low, double high);

    /// Prints the median of a sample beside the range that it belongs in. It is out only when the sample tells so:
    /// when the share of the values on the range's side of a bound falls short of a half by more than two standard
    /// errors.
    static void ReportMedian(const QString& what, std::vector<double> values, double low, double high);

    /// Runs the benchmarks whose topic contains the filter, each in a process of its own, or only the one that is
    /// named after "="; false when a figure is over its budget.
    static bool RunAll(const QString& filter);
};

/// The time of each of several runs, in milliseconds, shortest first.
std::vector<double> TimeRuns(int runs, const std::function<void()>& work);

double MedianMilliseconds(int runs, const std::function<void()>& work);
