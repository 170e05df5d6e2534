#pragma once

#include "engine/tasks/Task.h"

#include <QString>

enum class AdOutcome { Rewarded, ClosedEarly, Failed };

/// A network that serves rewarded videos.
class AdNetwork {
public:
    /// Signs in with the app's key and grants the user's consent to data processing.
    virtual void Initialize(const QString& appKey) = 0;

    /// The id of the video that was loaded for the zone; empty when none could be.
    virtual Task<QString> Load(QString zone) = 0;

    virtual bool IsLoaded(const QString& videoId) const = 0;

    /// Ends when the video has left the screen.
    virtual Task<AdOutcome> Show(QString videoId) = 0;

protected:
    ~AdNetwork() = default;
};
