#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/FuzzTargets.h"

#include <QLoggingCategory>

namespace {

FuzzTarget& Target()
{
    static FuzzTarget target = FuzzTargets().at(qEnvironmentVariable("VELQUARIN_FUZZ_TARGET"));
    return target;
}

} // namespace

/// Puts the target's seeds into the corpus folder, which is the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules("default=false");
    const QString corpus = (*argv)[*argc - 1];
    for (std::size_t index = 0; index < Target().seeds.size() && corpus.endsWith('/'); ++index)
        Files::Write(corpus + QString("seed-%1").arg(index), Target().seeds[index]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    try {
        Target().run(QByteArray(bytes, static_cast<qsizetype>(size)));
    } catch (const Error&) {
        // Refusing the input is right.
    }
    return 0;
}
