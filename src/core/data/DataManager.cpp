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

#include <QScopedValueRollback>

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
    _isBehind = false;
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
    // One read at a time: a kept reply put back during a read is caught up with by the next.
    _isBehind = true;
    if (_isCatchingUp)
        co_return;
    const QScopedValueRollback catchingUp(_isCatchingUp, true);
    const std::weak_ptr<DataStruct> account = data;
    while (std::exchange(_isBehind, false)) {
        // The kept reply's caller applies it, perhaps after requests of its own: the account is read after those.
        co_await WaitUntil([] { return HClientV3::Ins().IsIdle(); });
        co_await NextFrame();
        if (!IsDataReady || account.lock() != data)
            co_return;
        const std::int64_t answered = HClientV3::Ins().Answered();
        if (!co_await TakeTheServersAccount()) {
            // The line is down: it is read again once the line carries a reply, to whichever request.
            const std::int64_t failed = HClientV3::Ins().Answered();
            co_await WaitUntil([failed] { return HClientV3::Ins().Answered() > failed; });
            _isBehind = true;
        } else if (HClientV3::Ins().Answered() > answered + 1) {
            // Another reply came while the account was on its way, and may be newer.
            _isBehind = true;
        }
    }
}

Task<bool> DataManager::TakeTheServersAccount()
{
    const auto account = co_await GetUserAccount::Fetch();
    if (!account || !account->res || !account->squad)
        co_return false;
    if (!IsDataReady)
        co_return true;
    DataManager_Resources::Replace(*account->res);
    data->squad = Squad::FromServer(*account->squad);
    DataManager_Squad::Call();
    co_return true;
}

void DataManager::Save(bool dothejob)
{
    if (dothejob && data)
        SaveFile::Write(*data);
}
