#pragma once

#include "net/records/JobRequest.h"
#include "net/requests/UpdateRequestsBase.h"

// The server's operations. Each class exists for its name, version suffix and spelling included.

// Account data
struct RequestToUpdatePackChance : UpdateRequestsBase<RequestToUpdatePackChance> {};
struct RequestToUpdatePlayerFormationOverall : UpdateRequestsBase<RequestToUpdatePlayerFormationOverall> {};
struct RequestToUpdatePlayers : UpdateRequestsBase<RequestToUpdatePlayers> {};
struct RequestToUpdateTaskV2 : UpdateRequestsBase<RequestToUpdateTaskV2> {};
struct RequestToUpdateUserLastLogin : UpdateRequestsBase<RequestToUpdateUserLastLogin> {};

// Profile and recovery
struct RequestToRecoveryAccountAndSendEmail : UpdateRequestsBase<RequestToRecoveryAccountAndSendEmail> {};
struct RequestToRecoveryAccountAndSendSMS : UpdateRequestsBase<RequestToRecoveryAccountAndSendSMS> {};
struct RequestToRecoveryAccountByVerifyEmail : UpdateRequestsBase<RequestToRecoveryAccountByVerifyEmail> {};
struct RequestToRecoveryAccountByVerifyPhoneNumber : UpdateRequestsBase<RequestToRecoveryAccountByVerifyPhoneNumber> {};
struct RequestToChangeEmail : UpdateRequestsBase<RequestToChangeEmail> {};
struct RequestToOpenChangeEmail : UpdateRequestsBase<RequestToOpenChangeEmail> {};
struct RequestToOpenChangePhoneNumber : UpdateRequestsBase<RequestToOpenChangePhoneNumber> {};
struct RequestToSendSMS : UpdateRequestsBase<RequestToSendSMS> {};
struct RequestToSubmitLike : UpdateRequestsBase<RequestToSubmitLike> {};
struct RequestToUpdateNickname : UpdateRequestsBase<RequestToUpdateNickname> {};
struct RequestToUpdateTeamName : UpdateRequestsBase<RequestToUpdateTeamName> {};
struct RequestToUpdateTeamUniqueId : UpdateRequestsBase<RequestToUpdateTeamUniqueId> {};
struct RequestToVerifyPhoneNumber : UpdateRequestsBase<RequestToVerifyPhoneNumber> {};
struct RequestToViewUserAccount : UpdateRequestsBase<RequestToViewUserAccount> {};

// Squad, staff and stadium
struct RequestToAddBoosterRaToPlayerV2 : UpdateRequestsBase<RequestToAddBoosterRaToPlayerV2> {};
struct RequestToAddBoosterSeToPlayerV2 : UpdateRequestsBase<RequestToAddBoosterSeToPlayerV2> {};
struct RequestToAddSkillRaToPlayerV2 : UpdateRequestsBase<RequestToAddSkillRaToPlayerV2> {};
struct RequestToAddSkillSeToPlayerV2 : UpdateRequestsBase<RequestToAddSkillSeToPlayerV2> {};
struct RequestToAddSkillSlotV2 : UpdateRequestsBase<RequestToAddSkillSlotV2> {};
struct RequestToBoosterFusePlayerV2 : UpdateRequestsBase<RequestToBoosterFusePlayerV2> {};
struct RequestToBuyStadium : UpdateRequestsBase<RequestToBuyStadium> {};
struct RequestToBuyStaff : UpdateRequestsBase<RequestToBuyStaff> {};
struct RequestToFusePlayerV3 : UpdateRequestsBase<RequestToFusePlayerV3> {};
struct RequestToIncreaceFormationPlayersStamina : UpdateRequestsBase<RequestToIncreaceFormationPlayersStamina> {};
struct RequestToIncreacePlayersStamina : UpdateRequestsBase<RequestToIncreacePlayersStamina> {};
struct RequestToRemoveStaff : UpdateRequestsBase<RequestToRemoveStaff> {};
struct RequestToSelectStadium : UpdateRequestsBase<RequestToSelectStadium> {};
struct RequestToSelectStaff : UpdateRequestsBase<RequestToSelectStaff> {};
struct RequestToSellPlayersV2 : UpdateRequestsBase<RequestToSellPlayersV2> {};
struct RequestToUpdateFormation : UpdateRequestsBase<RequestToUpdateFormation> {};
struct RequestToUpdatePlayersPosition : UpdateRequestsBase<RequestToUpdatePlayersPosition> {};
struct RequestToUpdateTactic : UpdateRequestsBase<RequestToUpdateTactic> {};
struct RequestToUpgradePlayersV2 : UpdateRequestsBase<RequestToUpgradePlayersV2> {};
struct RequestToUpgradeStadium : UpdateRequestsBase<RequestToUpgradeStadium> {};

// Opponent analysis
struct RequestToAnalyseMatch : UpdateRequestsBase<RequestToAnalyseMatch> {};
struct RequestToForceFinishAanalyze : UpdateRequestsBase<RequestToForceFinishAanalyze> {};
struct RequestToStartAanalyze : UpdateRequestsBase<RequestToStartAanalyze> {};
struct RequestToUpdateFreeAnalyzeTokenTime : UpdateRequestsBase<RequestToUpdateFreeAnalyzeTokenTime> {};

// Season
struct RequestToGetCompetition : UpdateRequestsBase<RequestToGetCompetition> {};
struct RequestToUpdatePlayerDataAfterEndMatchV6 : UpdateRequestsBase<RequestToUpdatePlayerDataAfterEndMatchV6> {};

// Shop and packs
struct RequestToBuyPackV2 : UpdateRequestsBase<RequestToBuyPackV2> {};
struct RequestToBuyPlayerFromTransferWindows : UpdateRequestsBase<RequestToBuyPlayerFromTransferWindows> {};
struct RequestToBuyResources : UpdateRequestsBase<RequestToBuyResources> {};
struct RequestToClaimShopAdsReward : UpdateRequestsBase<RequestToClaimShopAdsReward> {};
struct RequestToFullRefillEnergyV3 : UpdateRequestsBase<RequestToFullRefillEnergyV3> {};
struct RequestToPackWatchAdV2 : UpdateRequestsBase<RequestToPackWatchAdV2> {};
struct RequestToRefillEnergy : UpdateRequestsBase<RequestToRefillEnergy> {};
struct RequestToUpgradeSquadMaxSizeV2 : UpdateRequestsBase<RequestToUpgradeSquadMaxSizeV2> {};

// Events and rewards
struct RequestToClaimCampaignRewardV2 : UpdateRequestsBase<RequestToClaimCampaignRewardV2> {};
struct RequestToClaimRaidReward : UpdateRequestsBase<RequestToClaimRaidReward> {};
struct RequestToClaimServerMessage : UpdateRequestsBase<RequestToClaimServerMessage> {};
struct RequestToClaimTaskV2 : UpdateRequestsBase<RequestToClaimTaskV2> {};
struct RequestToJoinRaid : UpdateRequestsBase<RequestToJoinRaid> {};
struct RequestToReadServerMessage : UpdateRequestsBase<RequestToReadServerMessage> {};
struct RequestToRegisterToTournament : UpdateRequestsBase<RequestToRegisterToTournament> {};
struct RequestToSubmitPromoCode : UpdateRequestsBase<RequestToSubmitPromoCode> {};
struct RequestToUpdateCampaignConditionTarget : UpdateRequestsBase<RequestToUpdateCampaignConditionTarget> {};
