/*
 * Reads the quota settings, derives defaults for some of those left unset, and raises an Error
 * when the results contradict each other. A compared figure travels with the settings that
 * produced it, through derived defaults and into the comparisons, so that an error can name what
 * was set. A figure is read before the default derived from it, and the compared ones reach the
 * result only after every comparison has passed.
 */
#include "server/Quotas.h"

#include "engine/base/Error.h"
#include "engine/platform/Platform.h"

#include <QStringList>

namespace {

/// The wider network of an IPv6 client stands for as many addresses.
constexpr int AddressesInAPrefix = 10;
/// Holders on their own devices keep this share of the budget for themselves.
constexpr int BudgetForEachReserved = 10;

/// A figure, and the settings that were set and made it: none for a default.
struct Figure {
    int value = 0;
    QStringList setBy;
};

/// The setting's count, or the fallback when it is not set.
Figure Read(const char* name, const Figure& fallback)
{
    const QString text = Platform::Setting(name).trimmed();
    // Blank text counts as unset. The fallback keeps its own setBy, so a derived default is still
    // traced to the setting behind it.
    if (text.isEmpty())
        return fallback;
    // Stays false for a number too large for an int as well, so that is refused like a word or 0.
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    if (!isNumber || count < 1)
        throw Error(QString("The setting %1 must be a whole number above 0, not \"%2\"").arg(name, text));
    return {count, {QString("%1 = %2").arg(name, text)}};
}

Figure Read(const char* name, int fallback)
{
    return Read(name, Figure{fallback, {}});
}

/// Defaults agree with each other, so at least one of the figures was set.
[[noreturn]] void Refuse(const Figure& first, const Figure& second, const char* what)
{
    // One setting can stand behind both figures, as when a budget is compared with the share
    // derived from it.
    QStringList named = first.setBy + second.setBy;
    named.removeDuplicates();
    throw Error(QString("These settings contradict each other: %1. %2 (%3 against %4)")
                    .arg(named.join(", "), what)
                    .arg(first.value)
                    .arg(second.value));
}

void RequireBelow(const Figure& less, const Figure& more, const char* what)
{
    if (less.value >= more.value)
        Refuse(less, more, what);
}

void RequireNotAbove(const Figure& less, const Figure& more, const char* what)
{
    if (less.value > more.value)
        Refuse(less, more, what);
}

} // namespace

Quotas Quotas::FromSettings()
{
    Quotas quotas;
    const Figure forEachNumber = Read("codes_for_each_number", quotas.codesForEachNumber);
    const Figure inAll = Read("codes_for_each_number_in_all", quotas.codesForEachNumberInAll);
    const Figure forEachAddress = Read("codes_for_each_address", quotas.codesForEachAddress);
    // With codes_for_each_address at 50 and no setting for the prefix, this is 500, traced to
    // codes_for_each_address.
    const Figure forEachPrefix =
        Read("codes_for_each_prefix", {AddressesInAPrefix * forEachAddress.value, forEachAddress.setBy});
    const Figure budget = Read("codes_each_hour", quotas.codesEachHour);
    // The division gives 0 for a budget below 10, so the share is raised to 1: a budget of 5 keeps
    // 1.
    const Figure reserved =
        Read("codes_reserved_for_holders", {std::max(1, budget.value / BudgetForEachReserved), budget.setBy});
    const Figure accountsForEachAddress = Read("accounts_for_each_address", quotas.accountsForEachAddress);
    const Figure accountsForEachPrefix = Read(
        "accounts_for_each_prefix", {AddressesInAPrefix * accountsForEachAddress.value, accountsForEachAddress.setBy});

    RequireBelow(forEachNumber, inAll,
                 "One asker's share of a number's codes must be less than all strangers' together");
    RequireNotAbove(forEachAddress, forEachPrefix, "An IPv6 network's codes must be at least one address's");
    // A budget of 1 fails here, because its derived share is 1 as well.
    RequireBelow(reserved, budget, "The codes kept for holders must be fewer than the budget");
    // By default 300 is below 1000 - 100 = 900. Setting only codes_for_each_address, to 100, makes
    // the prefix's figure 1000, which is refused.
    RequireBelow(forEachPrefix, {budget.value - reserved.value, budget.setBy + reserved.setBy},
                 "One network's codes must be fewer than all that strangers may be sent in an hour");
    RequireNotAbove(accountsForEachAddress, accountsForEachPrefix,
                    "An IPv6 network's accounts must be at least one address's");

    quotas.codesForEachNumber = forEachNumber.value;
    quotas.codesForEachNumberInAll = inAll.value;
    quotas.codesForEachDevice = Read("codes_for_each_device", quotas.codesForEachDevice).value;
    quotas.codesForEachAccount = Read("codes_for_each_account", quotas.codesForEachAccount).value;
    quotas.codesForEachAddress = forEachAddress.value;
    quotas.codesForEachPrefix = forEachPrefix.value;
    quotas.codesEachHour = budget.value;
    quotas.codesReservedForHolders = reserved.value;
    quotas.wrongGuessesForEachNumber = Read("wrong_guesses_for_each_number", quotas.wrongGuessesForEachNumber).value;
    quotas.wrongGuessesForEachNetwork = Read("wrong_guesses_for_each_network", quotas.wrongGuessesForEachNetwork).value;
    quotas.wrongGuessesForEachDevice = Read("wrong_guesses_for_each_device", quotas.wrongGuessesForEachDevice).value;
    quotas.accountsForEachAddress = accountsForEachAddress.value;
    quotas.accountsForEachPrefix = accountsForEachPrefix.value;
    return quotas;
}
