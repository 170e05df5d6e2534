#pragma once

#include "engine/scene/SceneSingleton.h"

/// How long the loading bar takes over its stages, in seconds.
struct LoadingDurations {
    float fakeProgressDuration = 2;
    float authenticationDuration = 2;
    float finalDuration = 1;
};

/// The loading screen. Its bar is cosmetic: it moves in timed stages to random targets, and waits only for the
/// analytics services and the account's reply.
class ConnectionPanel : public SceneSingleton<ConnectionPanel> {
public:
    static inline Event<> OnLoadingStart;

    /// With the seconds that the sequence took.
    static inline Event<float> OnLoadingEnd;

    struct View {
        bool panel = false;
        /// From 0 to 1.
        float progressBar = 0;
        QString statusText;
        QString percentageText;
    } view;

    explicit ConnectionPanel(LoadingDurations durations = {});

    void Start() override;
    void ActivePanel();
    void DeactivePanel();
    void SuccessConnect();
    void OnFirstEntring();
    Task<> LoadingSequence();

private:
    Task<> Fake();
    Task<> MoveBar(float fromPercent, float toPercent, float seconds, QString status);
    void SetFill(float fill);

    LoadingDurations _durations;
    bool _success = false;

    /// Ended when a sequence starts, so that the two never pull the bar different ways.
    TaskScope _warmUp;
};

BOOST_DESCRIBE_STRUCT(ConnectionPanel::View, (), (panel, progressBar, statusText, percentageText))
BOOST_DESCRIBE_STRUCT(ConnectionPanel, (), ())
