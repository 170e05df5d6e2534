#pragma once

#include "engine/scene/SceneSingleton.h"

/// Makes the club that was set up on the device an account on the server.
class RegisterTeam : public SceneSingleton<RegisterTeam> {
public:
    static inline Event<> OnRequest;
    static inline Event<> OnResponseSuccess;

    /// Does nothing while an attempt is running, or after one has succeeded.
    Task<> TryToRegisterTeam();

private:
    bool _onRegister = false;
};
