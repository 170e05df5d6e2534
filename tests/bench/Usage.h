#pragma once

#include <QtGlobal>

/// What a running process uses, as Linux reports it.
namespace Usage {

double ResidentMegabytes(qint64 processId);
/// The most that it has had resident since it started.
double PeakResidentMegabytes(qint64 processId);
double ProcessorSeconds(qint64 processId);

} // namespace Usage
