/*
 * Hands out a reward by its kind, to the wallet, the staff contracts or the squad, and returns the
 * kind with a text of what was granted. Check tests configured rewards beforehand for the ids that
 * Pay will look up.
 */
#include "server/rewards/Rewards.h"

#include "club/staff/StaffCatalogue.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "engine/json/Json.h"
#include "server/NewCards.h"
#include "server/Wallet.h"

GrantedReward Rewards::Pay(Account& account, const RewardModel& reward)
{
    if (const auto resource = RewardKinds::ResourceOf(reward.type)) {
        Wallet::Credit(account, *resource, reward.amount);
        return {reward.type, Wallet::Reply(account)};
    }
    if (const auto staff = RewardKinds::StaffOf(reward.type)) {
        auto& contracts = (*account.staff)[*staff].list;
        // Adds to what the contract still holds: 5 left and 10 granted make 15.
        contracts.SetValue(reward.rewardId, contracts.GetValue(reward.rewardId) + reward.amount);
        return {reward.type, Json::Write(GrantedStaff{reward.rewardId, reward.amount})};
    }
    if (reward.type == RewardType::Player) {
        // Comes before the card is added, so a refusal leaves the squad as it was.
        NewCards::RequireRoom(account);
        const PlayerStruct card = NewCards::Add(account, *PlayersHolder::FindById(reward.rewardId));
        return {reward.type, Json::Write(GrantedPlayer{card.id, card.uid})};
    }
    return {reward.type, ""};
}

void Rewards::Check(const RewardDto& reward)
{
    const auto staff = RewardKinds::StaffOf(reward.Type());
    if (!staff && reward.Type() != RewardType::Player)
        return;
    if (reward.itemsId.empty())
        throw Error("A reward of the kind " + reward.type + " names nobody");
    for (const QString& id : reward.itemsId) {
        // Staff are looked up within their own kind, so the id of a member of another kind counts
        // as unknown.
        if (staff ? !StaffCatalogue::GetStaffById(*staff, id) : !PlayersHolder::HasId(id))
            throw Error("A reward names the unknown " + reward.type + " '" + id + "'");
    }
}
