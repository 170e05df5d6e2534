/*
 * Matches the market setting against the enumerator names anew on each call.
 */
#include "net/PaymentManager.h"

#include "engine/platform/Platform.h"
#include "engine/reflect/EnumParser.h"

PaymentType PaymentManager::PayType()
{
    return EnumParser<PaymentType>::TryParse(Platform::Setting("market")).value_or(PaymentType::Cafebazaar);
}
