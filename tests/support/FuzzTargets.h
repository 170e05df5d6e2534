#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

/// A reader of outside input. Whatever the bytes, `run` must return or raise an Error.
struct FuzzTarget {
    std::function<void(const QByteArray&)> run;
    /// Good inputs to start from.
    std::vector<QByteArray> seeds;
};

/// By name. libFuzzer runs them at length (scripts/fuzz.sh), and the tests briefly.
std::map<QString, FuzzTarget> FuzzTargets();
