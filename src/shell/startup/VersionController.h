#pragma once

#include "engine/scene/SceneSingleton.h"

/// The gate that stops a version which its market no longer accepts, and offers the new one.
class VersionController : public SceneSingleton<VersionController> {
public:
    struct View {
        bool panel = false;
        QString desc;
    } view;

    /// True, and the panel shown, when this version must be updated.
    bool NewVersion();

    void DownloadNewVersion();

private:
    QString _downloadLink;
};

BOOST_DESCRIBE_STRUCT(VersionController::View, (), (panel, desc))
BOOST_DESCRIBE_STRUCT(VersionController, (), (DownloadNewVersion))
