#include "core/data/DataManager.h"

#include "core/data/AccountLoad.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/SaveFile.h"
#include "engine/json/Json.h"
#include "engine/tasks/Wait.h"
#include "net/requests/GetUserAccount.h"
#include "net/requests/SubmitLogs.h"
#include "net/transport/HClientV3.h"

DataManager::DataManager()
{
    Listen(GetUserAccount::OnResponse, &Load);
    // A kept reply is applied to the account that its request left, so that it shows what it did. It may tell of an
    // older wallet or squad than the game has seen since: they are taken afresh afterwards.
    HClientV3::TakeAccount = &TakeAccount;
    Listen(HClientV3::OnReplayed, &CatchUp);
}

DataManager::~DataManager()
{
    HClientV3::TakeAccount = nullptr;
    data.reset();
    serverData.reset();
    IsDataReady = false;
    isFirstEntring = false;
}

Task<> DataManager::Load(GetUserAccountResponseV3 response)
{
    AccountLoad load(std::move(response));
    Task<> report;
    try {
        co_await load.Run();
    } catch (const std::exception& error) {
        OnError.Raise();
        report = SubmitLogs::Request(error, load.Stage());
    }
    co_await report;
}

std::function<void()> DataManager::TakeAccount()
{
    if (!IsDataReady)
        return {};
    // A deep copy: the cards are shared, and change in place.
    return [account = std::weak_ptr(data), res = data->res, squad = PlainJson::Write(data->squad)] {
        if (account.lock() != data || !IsDataReady)
            return;
        data->res = res;
        data->squad = PlainJson::Read<Squad>(squad);
    };
}

Task<> DataManager::CatchUp()
{
    // The caller of the kept reply applies it, perhaps after more requests of its own: the account is read after that.
    co_await WaitUntil([] { return HClientV3::Ins().IsIdle(); });
    co_await NextFrame();
    if (!IsDataReady)
        co_return;
    const auto account = co_await GetUserAccount::Fetch();
    if (!account || !account->res || !account->squad || !IsDataReady)
        co_return;

    DataManager_Resources::Replace(*account->res);
    data->squad = Squad::FromServer(*account->squad);
    DataManager_Squad::Call();
}

void DataManager::Save(bool dothejob)
{
    if (dothejob && data)
        SaveFile::Write(*data);
}
