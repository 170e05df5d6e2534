/*
 * Loads a stored request queue once, at construction, and does not write the file back.
 */
#include "net/transport/FileQueueStore.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"

#include <QDir>

FileQueueStore::FileQueueStore(const QString& fileName, const ILogger& logger)
{
    const QDir folder(Platform::DataFolder() + "/queue");
    // Creates the folder itself, with its missing parents.
    folder.mkpath(".");
    if (!folder.exists(fileName))
        return;

    try {
        const QString text = QString::fromUtf8(Files::Read(folder.filePath(fileName)));
        // Text that gives no value leaves the queue empty without a log line; a thrown Error is
        // logged.
        if (auto stored = Json::ReadOptional<std::vector<RequestStruct>>(text)) {
            _queue = std::move(*stored);
            logger.Log(QString("Loaded %1 queued requests from disk.").arg(_queue.size()));
        }
    } catch (const Error& error) {
        logger.Error("Queue load failed", error);
    }
}
