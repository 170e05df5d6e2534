#pragma once

#include "engine/scene/Component.h"

/// Joins the steps of start-up that may not know each other: the requests, the catalogues, the account load, the
/// first screen and the onboarding funnel.
class StartupFlow : public Component {
public:
    StartupFlow();
};
