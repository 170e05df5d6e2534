#pragma once

#include "core/util/Countdown.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/notices/AlertBase.h"

/// The card that hands out a free analysis token at intervals.
class AnalyzeFreeTokenHandler : public SceneSingleton<AnalyzeFreeTokenHandler> {
public:
    static inline Event<bool> OnFreeTokenReady;

    struct View {
        QString timerTxt;
        bool claimButton = false;
        float fill = 0;
    } view;

    AnalyzeFreeTokenHandler();

    Task<> Claim();

private:
    void Initialize();
    void Handler(double secondsLeft);
    void ShowReady();

    Countdown _countdown;
};

/// The badge of the way to the analysis screen.
struct AnalyzeAlert : AlertBase {
    AnalyzeAlert() : AlertBase(AnalyzeFreeTokenHandler::OnFreeTokenReady) {}
};

BOOST_DESCRIBE_STRUCT(AnalyzeFreeTokenHandler::View, (), (timerTxt, claimButton, fill))
BOOST_DESCRIBE_STRUCT(AnalyzeFreeTokenHandler, (), (Claim))
BOOST_DESCRIBE_STRUCT(AnalyzeAlert, (), ())
