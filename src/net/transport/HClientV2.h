#pragma once

#include "engine/scene/SceneSingleton.h"
#include "net/transport/FileQueueStore.h"
#include "net/transport/PrefixLogger.h"

/// The older client. Everything is sent through HClientV3 now; all that this one still does is load its queue file.
class HClientV2 : public SceneSingleton<HClientV2> {
public:
    explicit HClientV2(bool enableLogging = true) : _logger(enableLogging, "[HClient]") {}

    const FileQueueStore& QueueStore() const { return _queueStore; }

private:
    PrefixLogger _logger;
    FileQueueStore _queueStore{"network_queue.json", _logger};
};
