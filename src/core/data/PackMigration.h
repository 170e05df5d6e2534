#pragma once

#include "core/model/Progress.h"
#include "core/model/UserGameplayData.h"

/// The older pack chances as one progress record for each pack, in the order in which the packs first appear.
UserPackData MigratedPackData(const ChanceConstractor& chances);
