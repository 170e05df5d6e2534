#pragma once

#include "support/GameDriver.h"

#include <gmock/gmock.h>

/// A test that reads as a user's steps. Any warning from Qt, QML or a task fails it, and a failure leaves a screenshot.
class Journey : public testing::Test, public GameDriver {
protected:
    Journey();
    ~Journey() override;

    void TearDown() override;

    /// Lets warnings that contain this text pass.
    void ExpectWarning(const QString& text);
};
