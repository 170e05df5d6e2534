#pragma once

#include "events/campaign/CampaignDto.h"

/// What a step asks of the user, in Persian.
QString ConditionManager(const ConditionDto& condition);
