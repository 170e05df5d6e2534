#pragma once

#include "core/model/Squad.h"

/// Works out the squad that a request asks the server to store, without touching the account.
namespace ServerSquadHelper {

/// The cards that remain without that one; nothing when it is not in the squad, or is a starter whom nobody can
/// replace.
std::optional<std::vector<PlayerStruct>> Remove(const Squad& squad, std::int64_t uid);

} // namespace ServerSquadHelper
