#include "server/Quotas.h"

#include "engine/base/Error.h"
#include "engine/platform/Platform.h"

namespace {

/// The wider network of an IPv6 client stands for as many addresses.
constexpr int AddressesInAPrefix = 10;

int CountSetting(const char* name, int fallback)
{
    const QString text = Platform::Setting(name, QString::number(fallback));
    bool isNumber = false;
    const int count = text.trimmed().toInt(&isNumber);
    if (!isNumber || count < 1)
        throw Error(QString("The setting %1 must be a whole number above 0, not \"%2\"").arg(name, text));
    return count;
}

} // namespace

Quotas Quotas::FromSettings()
{
    Quotas quotas;
    quotas.codesForEachNumber = CountSetting("codes_for_each_number", quotas.codesForEachNumber);
    quotas.codesForEachNumberInAll = CountSetting("codes_for_each_number_in_all", quotas.codesForEachNumberInAll);
    quotas.codesForEachDevice = CountSetting("codes_for_each_device", quotas.codesForEachDevice);
    quotas.codesForEachAccount = CountSetting("codes_for_each_account", quotas.codesForEachAccount);
    quotas.codesForEachAddress = CountSetting("codes_for_each_address", quotas.codesForEachAddress);
    quotas.codesForEachPrefix = CountSetting("codes_for_each_prefix", AddressesInAPrefix * quotas.codesForEachAddress);
    quotas.codesEachHour = CountSetting("codes_each_hour", quotas.codesEachHour);
    quotas.accountsForEachAddress = CountSetting("accounts_for_each_address", quotas.accountsForEachAddress);
    quotas.accountsForEachPrefix =
        CountSetting("accounts_for_each_prefix", AddressesInAPrefix * quotas.accountsForEachAddress);
    if (quotas.codesForEachPrefix >= quotas.codesEachHour || quotas.codesForEachAddress >= quotas.codesEachHour)
        throw Error("codes_each_hour must be more than one network's codes_for_each_prefix and codes_for_each_address");
    return quotas;
}
