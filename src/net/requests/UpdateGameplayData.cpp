/*
 * Builds one gameplay payload for two uses: an upload of its own, and a text that another request
 * carries.
 */
#include "net/requests/UpdateGameplayData.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "net/requests/Adapters.h"

namespace {

QString Payload(const UserGameplayData& area)
{
    return Json::Write(UserGameplayDataCollection(Utilities::DeviceId(), area));
}

} // namespace

Task<bool> UpdateDataBase::Request(QString uri, QString data)
{
    // The short circuit leaves the request unmade while the account is not initialized.
    co_return DataManager::data->isInitialized&& co_await Adapters::Request(RequestKind::Sets, uri, data);
}

Task<> UpdateGameplayData::RequestAsync()
{
    co_await UpdateDataBase::Request(TypeName<UpdateGameplayData>(), Payload(DataManager::data->userGameplayData));
}

QString UpdateGameplayData::Request()
{
    // Members other than gameplay keep their defaults.
    return Payload({.gameplay = DataManager::data->userGameplayData.gameplay});
}
