#pragma once

#include "net/records/Envelopes.h"
#include "net/transport/ILogger.h"

#include <vector>

/// The requests that were left unsent in a file of the data folder's "queue", oldest first.
class FileQueueStore {
public:
    /// A file that cannot be read is logged, and leaves the queue empty.
    FileQueueStore(const QString& fileName, const ILogger& logger);

    const std::vector<RequestStruct>& Queue() const { return _queue; }

private:
    std::vector<RequestStruct> _queue;
};
