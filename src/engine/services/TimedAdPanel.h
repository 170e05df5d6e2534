#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/services/AdNetwork.h"

#include <QSet>

/// The desktop's rewarded video: a panel that pays when its time has run out, and can be closed before that.
class TimedAdPanel final : public SceneSingleton<TimedAdPanel>, public AdNetwork {
public:
    static constexpr int Seconds = 5;

    struct View {
        bool panel = false;
        float progress = 0;
        int secondsLeft = 0;
    } view;

    void Initialize(const QString& /*appKey*/) override {}
    Task<QString> Load(QString zone) override;
    bool IsLoaded(const QString& videoId) const override { return _loaded.contains(videoId); }
    Task<AdOutcome> Show(QString videoId) override;

    void Close() { view.panel = false; }

private:
    QSet<QString> _loaded;
};

BOOST_DESCRIBE_STRUCT(TimedAdPanel::View, (), (panel, progress, secondsLeft))
BOOST_DESCRIBE_STRUCT(TimedAdPanel, (), (Close))
