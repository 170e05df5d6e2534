#pragma once

#include "core/model/ClubEnums.h"
#include "core/model/Squad.h"

/// A squad's power as the line-up counts it: each starter at the position of his slot in the formation, and the first
/// of the bench in full. The leagues ask for it, and the game's entry check and the server's read it alike, from the
/// stored line-up.
namespace LineUpPower {

int Of(const Squad& squad, FormationType formation);

} // namespace LineUpPower
