#pragma once

#include "core/model/Profile.h"
#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

/// Moves an old account to this device: the server sends a code to the account's phone number or address, and the
/// user types it in.
class AccountRecovery : public Component {
public:
    /// What differs between the two ways.
    struct Terms {
        QString Profile::* registered;
        bool (*isValid)(const QString&);
        Task<bool> (*sendCode)(QString);
        Task<bool> (*verify)(QString);
        QString alreadyRegisteredToast;
        QString invalidToast;
    };

    struct View {
        bool panel = false;
        bool verifyPanel = false;
        QString input;
        QString verifyInput;
    } view;

    explicit AccountRecovery(Terms terms) : _terms(std::move(terms)) {}

    void Active() { view.panel = true; }
    void Close() { view.panel = view.verifyPanel = false; }
    Task<> SendCode();
    Task<> Verify();

private:
    Terms _terms;
};

struct RecoverAccountManager : AccountRecovery {
    RecoverAccountManager();
};

struct RecoverAccountByEmailManager : AccountRecovery {
    RecoverAccountByEmailManager();
};

BOOST_DESCRIBE_STRUCT(AccountRecovery::View, (), (panel, verifyPanel, input, verifyInput))
BOOST_DESCRIBE_STRUCT(RecoverAccountManager, (), (Active, Close, SendCode, Verify))
BOOST_DESCRIBE_STRUCT(RecoverAccountByEmailManager, (), (Active, Close, SendCode, Verify))
