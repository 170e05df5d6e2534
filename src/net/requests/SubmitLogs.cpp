/*
 * Composes error reports as lines of text and sends them to the server. Both Request overloads end
 * in Send, which adds the time, app version and device, and drops the server's answer. Comment
 * uses the same operation for a user's text, without those lines, and does tell whether it was
 * sent.
 */
#include "net/requests/SubmitLogs.h"

#include "engine/platform/Platform.h"
#include "net/GetCurrentTime.h"
#include "net/transport/HClientV3.h"

#include <QStringList>

#include <boost/core/demangle.hpp>

namespace {

QString FullText(const std::exception& error)
{
    // typeid on a reference gives the dynamic type, so a std::runtime_error("x") caught as
    // std::exception is reported under its own type name, followed by ": x".
    return QString::fromStdString(boost::core::demangle(typeid(error).name()) + ": " + error.what());
}

// The parameters are taken by value because the coroutine may be suspended after the caller's
// strings are gone.
Task<> Send(QString message, QStringList details)
{
    QStringList lines{"Exception Message: " + message};
    lines << details;
    lines << "Date: " + GetCurrentTime::CurrentTime().ToIso();
    lines << "App Version: " + Platform::AppVersion();
    lines << "Device Name: " + Platform::DeviceName();
    lines << "Device Model: " + Platform::DeviceModel();
    // join puts line breaks between the lines only, so the last one is added by hand.
    co_await HClientV3::Ins().SendAsync({.uri = "SubmitLogs", .data = lines.join('\n') + '\n'},
                                        RequestKind::AddsOrSpends);
}

} // namespace

// Not a coroutine, which matters: the text is taken from the exception before this returns.
// Callers start it inside a handler and await the task later, when the exception may no longer
// exist.
Task<> SubmitLogs::Request(const std::exception& error, std::optional<int> loadStage)
{
    // An exception carries no trace here. The lines keep their places for whatever reads the reports.
    QStringList details{"Stack Trace: "};
    try {
        // Throws just when the error carries a nested exception, and otherwise does nothing. One
        // level is recorded; an exception nested inside the inner one is not.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        details << "Inner Exception: " + QString::fromUtf8(inner.what()) << "Inner Stack Trace: ";
    }
    // Tests whether a stage was given, not its value, so stage 0 is reported too.
    if (loadStage)
        details << "Load Stage: " + QString::number(*loadStage);
    return Send(FullText(error), details);
}

Task<> SubmitLogs::Request(const QString& message)
{
    return Send(message, {});
}

Task<bool> SubmitLogs::Comment(QString text)
{
    // Shares its operation with the error reports; the "Comment: " prefix tells them apart.
    const ResponseStruct reply = co_await HClientV3::Ins().SendAsync({.uri = "SubmitLogs", .data = "Comment: " + text},
                                                                     RequestKind::AddsOrSpends);
    co_return !reply.IsFailure();
}
