/*
 * Turns unexpected Qt messages into test failures for as long as a Journey exists. The handler is
 * a plain function without state, so the expected texts sit in a file-wide list that each new
 * Journey clears.
 */
#include "support/Journey.h"

#include <iostream>

namespace {

QStringList expectedWarnings;

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtInfoMsg)
        return;
    // Qt aborts after a fatal message, so printing is all that helps.
    if (type == QtDebugMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
        return;
    }
    if (std::ranges::none_of(expectedWarnings, [&](const QString& text) { return message.contains(text); }))
        ADD_FAILURE() << message.toStdString();
}

} // namespace

Journey::Journey()
{
    expectedWarnings.clear();
    qInstallMessageHandler(FailOnWarning);
}

Journey::~Journey()
{
    qInstallMessageHandler(nullptr);
}

void Journey::TearDown()
{
    if (HasFailure() && IsOpen())
        Screenshot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name(), 0);
    Quit();
}

void Journey::ExpectWarning(const QString& text)
{
    expectedWarnings.append(text);
}
