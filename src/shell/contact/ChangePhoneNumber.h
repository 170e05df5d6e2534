#pragma once

#include "engine/scene/SceneSingleton.h"

/// Registers the account's phone number, which the user proves with the code that is sent to it.
class ChangePhoneNumber : public SceneSingleton<ChangePhoneNumber> {
public:
    struct View {
        bool panel = false;
        bool verifyPanel = false;
        QString input;
        QString verifyInput;
    } view;

    void Active() { view.panel = true; }
    void Close() { view.panel = view.verifyPanel = false; }
    Task<> SendSMS();
    Task<> Verify();
};

BOOST_DESCRIBE_STRUCT(ChangePhoneNumber::View, (), (panel, verifyPanel, input, verifyInput))
BOOST_DESCRIBE_STRUCT(ChangePhoneNumber, (), (Active, Close, SendSMS, Verify))
