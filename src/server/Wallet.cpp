/*
 * Changes an account's balances within fixed bounds; a refused amount leaves the balance as it
 * was.
 */
#include "server/Wallet.h"

#include "engine/json/Json.h"
#include "server/Refusal.h"

void Wallet::Charge(Account& account, ResourceType type, std::int64_t amount)
{
    int& balance = (*account.res)[type];
    Require(amount >= 0);
    Require(amount <= balance, "موجودی شما کافی نیست.");
    balance -= static_cast<int>(amount);
}

void Wallet::Credit(Account& account, ResourceType type, std::int64_t amount)
{
    int& balance = (*account.res)[type];
    Require(amount >= 0);
    // The amount is capped before the 64-bit sum, which therefore cannot overflow: 999,999,990
    // plus 50 gives 999,999,999.
    balance = static_cast<int>(std::min(balance + std::min(amount, MaxBalance), MaxBalance));
}

QString Wallet::Reply(const Account& account)
{
    return Json::Write(account.res);
}
