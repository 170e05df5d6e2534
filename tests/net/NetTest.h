/*
 * Gives the network tests a fresh scene with the real client and clock, while a fake server
 * records requests and hands out prepared replies. Toasts raised through the hook are collected
 * until a test takes them.
 */
#pragma once

#include "core/Hooks.h"
#include "core/config/GameValues.h"
#include "core/util/GameClock.h"
#include "engine/scene/Scene.h"
#include "net/GetCurrentTime.h"
#include "net/transport/HClientV3.h"
#include "support/FakeServer.h"
#include "support/Frames.h"

/// The transport and the clock, talking to a scripted server.
class NetTest : public testing::Test {
protected:
    static inline const QString NoData = "مشکلی به وجود آمده است لطفا دوباره امتحان کنید - ارور کد 1";
    static inline const QString BadData = "مشکلی به وجود آمده است لطفا دوباره امتحان کنید - ارور کد 2";

    NetTest()
    {
        // Tuning values and game time are static, so each test first clears what the one before it
        // left behind.
        Tune({});
        GameClock::Set({});
        server.Answer("GetCurrentTime", "\"2024-03-01T10:00:00Z\"");
    }

    /// Configures these tuning values, and leaves the others at 0.
    static void Tune(const ServiceValues& service, const RewardValues& rewards = {})
    {
        // The values are written as JSON and read back by Initialize. A second call replaces them
        // all: a maxRetry that is not named again returns to 0.
        GameValuesParser values;
        static_cast<ServiceValues&>(values) = service;
        static_cast<RewardValues&>(values) = rewards;
        values.adType = AdType::Tapsell;
        GameValues::Initialize({.gameValues = {{{"GameValues", Json::Write(values)}}}});
    }

    /// The red toasts since the last call.
    QStringList TakeErrors() { return std::exchange(_errors, {}); }

    FakeServer server;
    Scene scene;
    HClientV3& client = scene.Add<HClientV3>();
    GetCurrentTime& clock = scene.Add<GetCurrentTime>();

private:
    QStringList _errors;
    // Declared after _errors, so it is destroyed before the list that its callback writes to.
    Subscription _onError = Hooks::OnErrorToast.Subscribe([this](const QString& text) { _errors << text; });
};
