#include "core/data/DataManager.h"

#include "core/data/AccountLoad.h"
#include "core/data/SaveFile.h"
#include "net/requests/GetUserAccount.h"
#include "net/requests/SubmitLogs.h"

DataManager::DataManager()
{
    Listen(GetUserAccount::OnResponse, &Load);
}

DataManager::~DataManager()
{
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

void DataManager::Save(bool dothejob)
{
    if (dothejob && data)
        SaveFile::Write(*data);
}
