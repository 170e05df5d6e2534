/*
 * Gives both wallet structs access to their balances by ResourceType, and converts between them by
 * walking the enum, so their different member orders do not matter.
 */
#include "core/model/Resources.h"

#include "engine/reflect/EnumParser.h"

namespace {

template <class Wallet>
auto& Balance(Wallet& wallet, ResourceType type)
{
    // The pointers must keep the order of ResourceType. A const wallet yields pointers to const,
    // so one template serves both kinds of operator.
    const std::array balances{&wallet.gem,       &wallet.coin,      &wallet.t_token, &wallet.analyze, &wallet.energy,
                              &wallet.boosterSe, &wallet.boosterRa, &wallet.skillSe, &wallet.skillRa};
    return *balances.at(std::size_t(type));
}

template <class From, class To>
To WithBalances(const From& from, To to)
{
    for (const ResourceType type : EnumValues<ResourceType>())
        to[type] = from[type];
    return to;
}

} // namespace

int& ResourceCollection::operator[](ResourceType type)
{
    return Balance(*this, type);
}

int ResourceCollection::operator[](ResourceType type) const
{
    return Balance(*this, type);
}

Resources Resources::FromServer(const ResourceCollection& wallet)
{
    return WithBalances(wallet, Resources{});
}

ResourceCollection Resources::ToServer(const QString& deviceId) const
{
    // The device id is set beforehand, because the loop copies balances only.
    return WithBalances(*this, ResourceCollection{.deviceId = deviceId});
}

int& Resources::operator[](ResourceType type)
{
    return Balance(*this, type);
}

int Resources::operator[](ResourceType type) const
{
    return Balance(*this, type);
}
