#pragma once

#include "club/stadium/StadiumRules.h"
#include "server/Call.h"

/// What a home match of the caller brings in, with the fan base that the game counted when it loaded the account.
StadiumIncome HomeIncome(Call& call);

/// Counts the fan base of the caller's career as the game counts it when it loads the account.
void CountFans(Call& call, Account& account);
