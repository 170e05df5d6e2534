/*
 * Carries a granted reward into the account data on the device, by a way that depends on its kind.
 * Apply hands the kind and its JSON text to Mirror, and whether a JsonError comes back decides
 * between the two toasts.
 */
#include "events/rewards/RewardApplication.h"

#include "core/Hooks.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_Staff.h"
#include "core/players/PlayersHolder.h"
#include "net/requests/Adapters.h"

namespace {

/// Raises a JsonError, before any change, when the payload is not of the kind's form.
void Mirror(RewardType type, const QString& payload)
{
    // A kind that fits no branch passes without an error, so Apply still shows the success toast
    // and gives true.
    if (type == RewardType::Player) {
        const auto [id, uid] = Json::Read<GrantedPlayer>(payload);
        DataManager_Squad::AddPlayer(*PlayersHolder::FindById(id), uid);
    } else if (const auto staff = RewardKinds::StaffOf(type)) {
        const auto [id, matches] = Json::Read<GrantedStaff>(payload);
        DataManager_Staff::BuyStaff(*staff, id, matches);
    } else if (RewardKinds::ResourceOf(type)) {
        DataManager_Resources::Sync(Json::Read<ResourceCollection>(payload));
    }
}

} // namespace

bool RewardApplication::Apply(const GrantedReward& granted)
{
    try {
        Mirror(granted.first, granted.second);
    } catch (const JsonError&) {
        Adapters::ShowBadDataError();
        return false;
    }
    Hooks::OnSuccessToast.Raise("جایزه با موفقیت به حساب شما اضافه شد");
    return true;
}
