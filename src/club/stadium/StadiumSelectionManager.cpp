/*
 * Lets the user choose the home ground, and offers the same step to StadiumDetailManager::Upgrade
 * through MakeHome. The button follows the stadium last announced by OnReciveData.
 */
#include "club/stadium/StadiumSelectionManager.h"

#include "club/stadium/StadiumDetailManager.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Facility.h"
#include "net/requests/Requests.h"

namespace {

bool IsHome(const QString& id)
{
    return DataManager::data->facility.stadium.current == id;
}

} // namespace

// The id is taken by value, as _id may change during the request.
Task<bool> StadiumSelectionManager::MakeHome(QString id)
{
    if (!IsHome(id) && co_await RequestToSelectStadium::Request(id))
        DataManager_Facility::SelectStadium(id);
    // Asks the account again instead of returning the reply, so a stadium that was home from the
    // start also yields true.
    co_return IsHome(id);
}

StadiumSelectionManager::StadiumSelectionManager()
{
    Listen(StadiumDetailManager::OnReciveData,
           [this](const StadiumItem& owned, const StadiumDataModel&) { Initialize(owned.id); });
}

Task<> StadiumSelectionManager::SelectStadium()
{
    co_await MakeHome(_id);
}

void StadiumSelectionManager::Initialize(const QString& id)
{
    _id = id;
    UpdateVisual();
}

void StadiumSelectionManager::UpdateVisual()
{
    view.selectBtn = !IsHome(_id);
    view.selectTxt = IsHome(_id) ? "انتخاب شده" : "انتخاب";
}
