/*
 * Gathers the areas of an account into one record that is used in both directions: GetUserAccount
 * reads a server reply into it, and RegisterTeam fills in three areas and sends it. Most areas are
 * optional, so a partial account is a valid value, and code that needs a certain area gets it
 * through RequiredArea, which turns absence into an error.
 */
#pragma once

#include "core/model/Career.h"
#include "engine/base/Error.h"
#include "net/records/AccountRecords.h"
#include "net/records/ClubRecords.h"
#include "net/records/RewardRecords.h"

/// The whole account as the server sends it. With only `team`, `squad` and `profile`, it registers a club.
struct GetUserAccountResponseV3 {
    std::optional<UserCollection> user;
    std::optional<UserProfileCollection> profile;
    std::optional<ResourceCollection> res;
    std::optional<TeamCollection> team;
    std::optional<SquadCollection> squad;
    std::optional<UserGameplayDataCollection> gameplayData;
    std::optional<DailyTaskCollection> dailyTask;
    std::optional<UserPackDataCollection> packData;
    std::optional<DailyRewardCollection> dailyReward;
    std::optional<StadiumCollection> stadium;
    std::optional<StaffCollection> staff;
    std::optional<InviteCollection> invite;
    std::optional<GameTimersCollection> gameTimers;
    std::optional<PrizeCollection> prize;
    // The lists have no absent state: an area that was not sent and one that is empty look the
    // same here, and RequiredArea cannot be used on them.
    std::vector<QString> purchasedList;
    std::vector<QString> purchasesList;
    std::optional<CampaignCollection> campaign;
    std::vector<QString> footballRaid;
    std::vector<TournamentCollection> tournament;
    std::optional<UserCareerCollection> careerStats;
    std::vector<ServerMessagesCollection> serverMessages;
    std::vector<UserServerMessagesCollection> userServerMessages;
    std::optional<LeaderboardTicketCollection> ticket;
    QString key;
};
// Boost.Describe knows just the members listed here. A new area left out of the list still
// compiles, but code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(GetUserAccountResponseV3, (),
                      (user, profile, res, team, squad, gameplayData, dailyTask, packData, dailyReward, stadium, staff,
                       invite, gameTimers, prize, purchasedList, purchasesList, campaign, footballRaid, tournament,
                       careerStats, serverMessages, userServerMessages, ticket, key))

/// An area that the account cannot do without; its absence is an error that names it.
template <class Area>
const Area& RequiredArea(const std::optional<Area>& area, const QString& name)
{
    if (!area)
        throw Error("The account has no '" + name + "'");
    // The reference points into the caller's optional, so the account must outlive it. Calling
    // this on a temporary response would leave it dangling.
    return *area;
}
