/*
 * Gives each server operation a type of its own. The structs are empty: UpdateRequestsBase
 * supplies the behaviour, and receives the struct itself and its RequestKind as template
 * arguments. A wrong kind still compiles, so it has to be chosen by the effect of the operation.
 * JobRequest, included here, is the payload for operations that cost or give something.
 */
#pragma once

#include "net/records/JobRequest.h"
#include "net/requests/UpdateRequestsBase.h"

// The server's operations. Each class exists for its name, version suffix and spelling included, and says what it
// does, which decides how long it keeps its key (see RequestKind).

using enum RequestKind;

// Account data
struct RequestToUpdatePackChance : UpdateRequestsBase<RequestToUpdatePackChance, Sets> {};
// The name stands twice in each declaration, and both must change together: the base is given the
// template argument and cannot tell which struct inherits from it.
struct RequestToUpdatePlayerFormationOverall : UpdateRequestsBase<RequestToUpdatePlayerFormationOverall, Sets> {};
struct RequestToUpdatePlayers : UpdateRequestsBase<RequestToUpdatePlayers, Sets> {};
struct RequestToUpdateTaskV2 : UpdateRequestsBase<RequestToUpdateTaskV2, Sets> {};
struct RequestToUpdateUserLastLogin : UpdateRequestsBase<RequestToUpdateUserLastLogin, Sets> {};

// Profile and recovery
struct RequestToRecoveryAccountAndSendEmail : UpdateRequestsBase<RequestToRecoveryAccountAndSendEmail, AddsOrSpends> {};
// The recovery operations count as AddsOrSpends although no resource is named: sending a message
// is an effect that happens anew each time it is carried out.
struct RequestToRecoveryAccountAndSendSMS : UpdateRequestsBase<RequestToRecoveryAccountAndSendSMS, AddsOrSpends> {};
struct RequestToRecoveryAccountByVerifyEmail : UpdateRequestsBase<RequestToRecoveryAccountByVerifyEmail, AddsOrSpends> {
};
struct RequestToRecoveryAccountByVerifyPhoneNumber
    : UpdateRequestsBase<RequestToRecoveryAccountByVerifyPhoneNumber, AddsOrSpends> {};
// Sets, in contrast to the sending and verifying operations around it: an address is overwritten,
// and writing the same one again ends in the same state.
struct RequestToChangeEmail : UpdateRequestsBase<RequestToChangeEmail, Sets> {};
struct RequestToOpenChangeEmail : UpdateRequestsBase<RequestToOpenChangeEmail, Sets> {};
struct RequestToOpenChangePhoneNumber : UpdateRequestsBase<RequestToOpenChangePhoneNumber, Sets> {};
struct RequestToSendSMS : UpdateRequestsBase<RequestToSendSMS, AddsOrSpends> {};
// A like goes towards a total, `likes` in ViewUserAccountResponse, so it is not treated as a value
// that is merely set.
struct RequestToSubmitLike : UpdateRequestsBase<RequestToSubmitLike, AddsOrSpends> {};
struct RequestToUpdateNickname : UpdateRequestsBase<RequestToUpdateNickname, Sets> {};
struct RequestToUpdateTeamName : UpdateRequestsBase<RequestToUpdateTeamName, Sets> {};
struct RequestToUpdateTeamUniqueId : UpdateRequestsBase<RequestToUpdateTeamUniqueId, Sets> {};
struct RequestToVerifyPhoneNumber : UpdateRequestsBase<RequestToVerifyPhoneNumber, AddsOrSpends> {};
// The one operation in this group that is marked as changing nothing.
struct RequestToViewUserAccount : UpdateRequestsBase<RequestToViewUserAccount, Reads> {};

// Squad, staff and stadium
struct RequestToAddBoosterRaToPlayerV2 : UpdateRequestsBase<RequestToAddBoosterRaToPlayerV2, AddsOrSpends> {};
// The Ra and Se variants are separate operations with separate names, so the caller picks between
// them by type, not by a value in the payload.
struct RequestToAddBoosterSeToPlayerV2 : UpdateRequestsBase<RequestToAddBoosterSeToPlayerV2, AddsOrSpends> {};
struct RequestToAddSkillRaToPlayerV2 : UpdateRequestsBase<RequestToAddSkillRaToPlayerV2, AddsOrSpends> {};
struct RequestToAddSkillSeToPlayerV2 : UpdateRequestsBase<RequestToAddSkillSeToPlayerV2, AddsOrSpends> {};
struct RequestToAddSkillSlotV2 : UpdateRequestsBase<RequestToAddSkillSlotV2, AddsOrSpends> {};
struct RequestToBoosterFusePlayerV2 : UpdateRequestsBase<RequestToBoosterFusePlayerV2, AddsOrSpends> {};
// Buying is AddsOrSpends, while selecting a stadium or staff below is Sets: the same choice made
// twice is still one choice, but a purchase made twice is two.
struct RequestToBuyStadium : UpdateRequestsBase<RequestToBuyStadium, AddsOrSpends> {};
struct RequestToBuyStaff : UpdateRequestsBase<RequestToBuyStaff, AddsOrSpends> {};
// Version suffixes belong to single operations and do not move together: this one is at V3 while
// RequestToBoosterFusePlayerV2 is at V2.
struct RequestToFusePlayerV3 : UpdateRequestsBase<RequestToFusePlayerV3, AddsOrSpends> {};
struct RequestToIncreaceFormationPlayersStamina
    : UpdateRequestsBase<RequestToIncreaceFormationPlayersStamina, AddsOrSpends> {};
struct RequestToIncreacePlayersStamina : UpdateRequestsBase<RequestToIncreacePlayersStamina, AddsOrSpends> {};
// Removing leaves the same result when repeated, hence Sets. RequestToSellPlayersV2 also takes
// something away, but a sale gives something in return, so it is AddsOrSpends.
struct RequestToRemoveStaff : UpdateRequestsBase<RequestToRemoveStaff, Sets> {};
struct RequestToSelectStadium : UpdateRequestsBase<RequestToSelectStadium, Sets> {};
struct RequestToSelectStaff : UpdateRequestsBase<RequestToSelectStaff, Sets> {};
struct RequestToSellPlayersV2 : UpdateRequestsBase<RequestToSellPlayersV2, AddsOrSpends> {};
// Sets fits an update that states the result. One that stated a change relative to the present
// value would need AddsOrSpends, as repeating it would add up.
struct RequestToUpdateFormation : UpdateRequestsBase<RequestToUpdateFormation, Sets> {};
struct RequestToUpdatePlayersPosition : UpdateRequestsBase<RequestToUpdatePlayersPosition, Sets> {};
struct RequestToUpdateTactic : UpdateRequestsBase<RequestToUpdateTactic, Sets> {};
// An upgrade builds on the present level, so carrying it out twice would go a step further than
// once.
struct RequestToUpgradePlayersV2 : UpdateRequestsBase<RequestToUpgradePlayersV2, AddsOrSpends> {};
struct RequestToUpgradeStadium : UpdateRequestsBase<RequestToUpgradeStadium, AddsOrSpends> {};

// Opponent analysis
struct RequestToAnalyseMatch : UpdateRequestsBase<RequestToAnalyseMatch, AddsOrSpends> {};
struct RequestToForceFinishAanalyze : UpdateRequestsBase<RequestToForceFinishAanalyze, AddsOrSpends> {};
struct RequestToStartAanalyze : UpdateRequestsBase<RequestToStartAanalyze, AddsOrSpends> {};
// The word Update does not decide the kind: this is AddsOrSpends, RequestToUpdateTactic is Sets,
// and RequestToUpdateCampaignConditionTarget is Reports.
struct RequestToUpdateFreeAnalyzeTokenTime : UpdateRequestsBase<RequestToUpdateFreeAnalyzeTokenTime, AddsOrSpends> {};

// Season
struct RequestToGetCompetition : UpdateRequestsBase<RequestToGetCompetition, Reads> {};
// AddsOrSpends, since applying the outcome of one match twice would count it twice.
struct RequestToUpdatePlayerDataAfterEndMatchV6
    : UpdateRequestsBase<RequestToUpdatePlayerDataAfterEndMatchV6, AddsOrSpends> {};

// Shop and packs
struct RequestToBuyPackV2 : UpdateRequestsBase<RequestToBuyPackV2, AddsOrSpends> {};
struct RequestToBuyPlayerFromTransferWindows : UpdateRequestsBase<RequestToBuyPlayerFromTransferWindows, AddsOrSpends> {
};
struct RequestToBuyResources : UpdateRequestsBase<RequestToBuyResources, AddsOrSpends> {};
// AddsOrSpends covers gains as well as costs: a reward handed out twice is as wrong as a price
// taken twice.
struct RequestToClaimShopAdsReward : UpdateRequestsBase<RequestToClaimShopAdsReward, AddsOrSpends> {};
struct RequestToFullRefillEnergyV3 : UpdateRequestsBase<RequestToFullRefillEnergyV3, AddsOrSpends> {};
struct RequestToPackWatchAdV2 : UpdateRequestsBase<RequestToPackWatchAdV2, AddsOrSpends> {};
struct RequestToRefillEnergy : UpdateRequestsBase<RequestToRefillEnergy, AddsOrSpends> {};
struct RequestToUpgradeSquadMaxSizeV2 : UpdateRequestsBase<RequestToUpgradeSquadMaxSizeV2, AddsOrSpends> {};

// Events and rewards
struct RequestToClaimCampaignRewardV2 : UpdateRequestsBase<RequestToClaimCampaignRewardV2, AddsOrSpends> {};
struct RequestToClaimRaidReward : UpdateRequestsBase<RequestToClaimRaidReward, AddsOrSpends> {};
struct RequestToClaimServerMessage : UpdateRequestsBase<RequestToClaimServerMessage, AddsOrSpends> {};
struct RequestToClaimTaskV2 : UpdateRequestsBase<RequestToClaimTaskV2, AddsOrSpends> {};
struct RequestToJoinRaid : UpdateRequestsBase<RequestToJoinRaid, AddsOrSpends> {};
// Sets, unlike RequestToClaimServerMessage: marking a message read again leaves `isRead` true,
// whereas a claim hands over a reward.
struct RequestToReadServerMessage : UpdateRequestsBase<RequestToReadServerMessage, Sets> {};
struct RequestToRegisterToTournament : UpdateRequestsBase<RequestToRegisterToTournament, AddsOrSpends> {};
struct RequestToSubmitPromoCode : UpdateRequestsBase<RequestToSubmitPromoCode, AddsOrSpends> {};
// The one operation in this header with the kind Reports.
struct RequestToUpdateCampaignConditionTarget : UpdateRequestsBase<RequestToUpdateCampaignConditionTarget, Reports> {};
