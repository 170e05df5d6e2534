/*
 * Feeds slightly damaged copies of valid inputs to every fuzz target. A target may accept an input
 * or throw Error, while any other standard exception is reported with the input that caused it.
 */
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "support/FuzzTargets.h"

#include <QLoggingCategory>

#include <gmock/gmock.h>

namespace {

// Needs at least one byte. The upper bound of Range is exclusive, so place is a valid index. With
// "abcdef" and place 2, the cases can give "ab", "abf" when three are removed, or "abeeecdef" when
// three are inserted.
QByteArray Mutated(QByteArray bytes)
{
    const int place = Random::Range(0, static_cast<int>(bytes.size()));
    const char other = bytes.at(Random::Range(0, static_cast<int>(bytes.size())));
    switch (Random::Range(0, 4)) {
    case 0:
        return bytes.left(place);
    case 1:
        return bytes.remove(place, Random::Range(1, 8));
    case 2:
        return bytes.insert(place, Random::Range(1, 20), other);
    default:
        bytes[place] = static_cast<char>(Random::Range(0, 256));
        return bytes;
    }
}

TEST(FuzzSample, DamagedInputIsReadOrRefused)
{
    QLoggingCategory::setFilterRules("default=false");
    // A fixed seed gives the same inputs on each run, so a finding can be repeated.
    Random::Seed(1);
    for (const auto& [name, target] : FuzzTargets()) {
        for (std::size_t run = 0; run < 500; ++run) {
            const QByteArray input = Mutated(target.seeds[run % target.seeds.size()]);
            try {
                target.run(input);
            } catch (const Error&) {
                // Refusing the input is right.
            } catch (const std::exception& finding) {
                ADD_FAILURE() << qPrintable(name) << ": " << finding.what() << "\n" << input.toStdString();
            }
        }
    }
    QLoggingCategory::setFilterRules({});
}

} // namespace
