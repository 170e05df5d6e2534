/*
 * Reads a process's memory and processor use from Linux's /proc files and converts pages,
 * kilobytes and clock ticks to megabytes and seconds.
 */
#include "bench/Usage.h"

#include "engine/base/Files.h"

#include <QList>

#include <unistd.h>

namespace {

double Field(qint64 processId, const char* file, int index)
{
    return Files::Read(QString("/proc/%1/%2").arg(processId).arg(file)).split(' ').at(index).toDouble();
}

} // namespace

double Usage::ResidentMegabytes(qint64 processId)
{
    constexpr int ResidentPages = 1;
    return Field(processId, "statm", ResidentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Usage::PeakResidentMegabytes(qint64 processId)
{
    const QByteArray status = Files::Read(QString("/proc/%1/status").arg(processId));
    // sizeof counts the terminating null, so the 1 taken off puts start just after the colon.
    // "VmHWM: 2048 kB" then gives 2048, or 2 megabytes.
    const qsizetype start = status.indexOf("VmHWM:") + static_cast<qsizetype>(sizeof "VmHWM:") - 1;
    const double kilobytes =
        status.mid(start, status.indexOf('\n', start) - start).trimmed().split(' ').at(0).toDouble();
    return kilobytes / (1 << 10);
}

double Usage::ProcessorSeconds(qint64 processId)
{
    // Positions count from zero: the fourteenth and fifteenth fields of stat.
    constexpr int UserTicks = 13;
    constexpr int SystemTicks = 14;
    const double ticks = Field(processId, "stat", UserTicks) + Field(processId, "stat", SystemTicks);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}
