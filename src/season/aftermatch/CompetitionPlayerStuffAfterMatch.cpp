/*
 * Settles a played match: it updates the local account, gathers the results in one record and
 * uploads that. PerMatch fills in the match's share, AddFinish adds what a finished competition
 * gives, and RequestToServer completes the record and sends it, so the calls need that order. They
 * share _requestData and ticketTemp. Campaign progress and the staff sync wait until the server
 * has answered with a wallet. SaveLeague stands apart and sends the season alone, in a record of
 * its own.
 */
#include "season/aftermatch/CompetitionPlayerStuffAfterMatch.h"

#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/util/Utilities.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/records/LeaderboardRecords.h"
#include "net/requests/Requests.h"
#include "net/requests/UpdateGameplayData.h"
#include "net/transport/HClientV3.h"
#include "season/aftermatch/MatchRewardsTracker.h"
#include "season/aftermatch/MatchSquadStaminaManager.h"
#include "season/aftermatch/MatchStaffManager.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/career/CareerStatsManager.h"
#include "season/flow/UnsettledDay.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/DataManager_League.h"
#include "shell/startup/DisconnectPanel.h"

namespace {

using Upload = RequestToUpdatePlayerDataAfterEndMatchV6;
using enum CampaignConditionType;

struct MatchConditions {
    CampaignConditionType played;
    CampaignConditionType won;
    CampaignConditionType points;
};

const std::map<CompetitionType, MatchConditions> Conditions{
    {CompetitionType::League, {PlayLeagueMatches, WinLeagueMatches, CollectLeaguePoints}},
    {CompetitionType::Knockout, {PlayKnockoutMatches, WinKnockoutMatches, CollectKnockoutPoints}},
    {CompetitionType::Tournament, {PlayTournamentMatch, WinTournamentMatch, CollectTournamentPoints}},
};

// Not a recursion: the inner call takes the outcome of the two scores, and so picks another
// overload.
int PointsOf(const CompactMatchData& match)
{
    return PointsOf(OutcomeOf(match.PlayerGoal(), match.PlayerGoalRecived()));
}

void AddSeason(EndMatchDataStruct& record)
{
    // Creates the map even when no competition is active, so the record then carries an empty map
    // and not an absent one.
    OrderedMap<QString>& images = record.competitions.emplace();
    for (const auto& competition : DataManager_League::ActiveCompetitions())
        images[competition->Id] = CompetitionSerializer::Pack(*competition);
    record.careerStats = PlainJson::Write(CareerStatsManager::Stats());
}

} // namespace

Task<> CompetitionPlayerStuffAfterMatch::PerMatch()
{
    const CompactMatchData& result = *_match.MatchData;
    _requestData.leagueMode = _requestData.compititionType = EnumName(_match.CompetitionType());
    _requestData.compititionId = _match.Competition->SubType();
    // Read before the staff managers run below, so the stats name the staff as they stood on
    // entry.
    _requestData.matchStats = Json::Write(Stats());
    // One record stands for one match. RequestToServer passes the same count to the staff managers
    // when it syncs them.
    _requestData.totalMatches = 1;

    co_await MatchHeadcoachManager::Initialize();
    co_await MatchTrainingCoachManager::Initialize();
    co_await MatchDoctorManager::Initialize();
    // The three Use calls come after all three Initialize calls have finished, and their results
    // travel in the record.
    _requestData.headcoach = HeadcoachManager::Ins().UseHeadCoach();
    _requestData.trainingCoach = TrainingCoachManager::Ins().UseTrainingCoach();
    _requestData.doctor = DoctorManager::Ins().UseDoctor();

    // The bench heals by one more match, on top of the one that the final whistle has counted.
    SquadHandler::ResetOnbenchInjuries();
    MatchSquadStaminaManager::Initialize();
    TrackMatch();
    // ticketTemp holds this match's share alone, while the account's ticket is the running total.
    // The upload carries the share, and OnReciveTicket announces the total.
    ticketTemp = SeasonRewards::TicketForMatch(result.PlayerGoal(), result.PlayerGoalRecived());
    SeasonRewards::AddTicket(DataManager::data->ticket, ticketTemp);
    _requestData.matchesRewards = MatchRewardsTracker::Track(*_match.Competition, result);
}

// Must follow PerMatch, which assigns ticketTemp afresh and would wipe the place points, and must
// precede RequestToServer, which writes the ticket into the record. Without rewards, finishRewards
// is left as it was.
void CompetitionPlayerStuffAfterMatch::AddFinish(const std::optional<ResourceCollection>& rewards, int placePoints)
{
    if (rewards)
        _requestData.finishRewards = Json::Write(*rewards);
    // The share and the total grow by the same amount: 10 place points add 10 to each.
    ticketTemp.totalPoints += placePoints;
    DataManager::data->ticket.totalPoints += placePoints;
}

MatchStats CompetitionPlayerStuffAfterMatch::Stats() const
{
    const DataStruct& account = *DataManager::data;
    const CompactMatchData& result = *_match.MatchData;
    // Decides whose assists and cards are recorded: the home side's for a home match, the away
    // side's otherwise.
    const bool isHome = result.IsPlayerHome();
    return {.competitionType = EnumName(_match.CompetitionType()),
            .subType = _match.Competition->SubType(),
            .formationType = EnumName(account.team.formationType),
            .tacticType = EnumName(account.team.tacticType),
            .stadium = account.facility.stadium.current,
            .headcoach = account.facility.staff.headCoach.current,
            .trainingcoach = account.facility.staff.trainingCoach.current,
            .doctor = account.facility.staff.doctor.current,
            .isHome = isHome,
            .goalsFor = result.HomeGoal,
            .goalsAgainst = result.AwayGoal,
            .assist = isHome ? result.HomeAssists : result.AwayAssists,
            .yellowCards = isHome ? result.HomeYellowCards : result.AwayYellowCards,
            .redCards = isHome ? result.HomeRedCards : result.AwayRedCards,
            .result = result.IsPlayerWin() ? "win" : (result.IsDraw() ? "draw" : "lose")};
}

void CompetitionPlayerStuffAfterMatch::TrackMatch() const
{
    const CompactMatchData& result = *_match.MatchData;
    DataManager_UserGameplayData::SetTaskValue("match", 1);
    DataManager_UserGameplayData::SetTaskValue("match_2", 1);
    DataManager_UserGameplayData::SetTaskValue("goal", result.PlayerGoal());
    // Builds the stats again to reuse their choice between home and away assists.
    DataManager_UserGameplayData::SetTaskValue("assist", Stats().assist);
    if (result.IsPlayerWin())
        DataManager_UserGameplayData::SetTaskValue("match_win", 1);
}

Task<> CompetitionPlayerStuffAfterMatch::CampaignStuff() const
{
    // Throws std::out_of_range for a type without a row in Conditions, so a new competition type
    // needs one.
    const MatchConditions conditions = Conditions.at(_match.CompetitionType());
    co_await DataManager_Campaign::UpdateCondition(conditions.played, 1);
    // A draw or a defeat is still reported, with an amount of 0.
    co_await DataManager_Campaign::UpdateCondition(conditions.won, _match.MatchData->IsPlayerWin() ? 1 : 0);
    co_await DataManager_Campaign::UpdateCondition(conditions.points, PointsOf(*_match.MatchData));
}

// Takes its snapshot late, so that the record includes what PerMatch and AddFinish have changed in
// the account.
void CompetitionPlayerStuffAfterMatch::CompleteRecord()
{
    AddSeason(_requestData);
    _requestData.energy = "1";
    _requestData.gameplay = UpdateGameplayData::Request();
    _requestData.squad = DataManager_Squad::SyncPlayersWithTheServers();
    _requestData.overall = DataManager_Squad::SyncSquadOverallTheServers();
    _requestData.dailyTask = Json::Write(DailyTaskCollection(Utilities::DeviceId(), DataManager::data->dailyTask));
    // The ticket sent is the share from ticketTemp, not the account's total.
    _requestData.ticket = Json::Write(LeaderboardTicketCollection(Utilities::DeviceId(), ticketTemp));
    // Without a league, leaderboardPoints stays unset.
    if (const auto league = DataManager_League::FindLeague()) {
        _requestData.leaderboardPoints =
            Json::Write(LeaderboardEntry{.leagueType = league->SubType(), .score = PointsOf(*_match.MatchData)});
    }
}

Task<bool> CompetitionPlayerStuffAfterMatch::RequestToServer()
{
    // Counted before the save and before the record is built.
    ++DataManager::data->timers.firstMatch;
    DataManager::Save(true);
    DataManager_Squad::Call();
    CompleteRecord();
    DataManager::OnReciveTicket.Raise(DataManager::data->ticket);

    const auto wallet = co_await Upload::RequestAs<ResourceCollection>(Json::Write(_requestData));
    // Leaving here keeps the unsettled day in place, and neither campaigns nor staff have been
    // synced. The local changes of PerMatch and AddFinish are not undone.
    if (!wallet)
        co_return false;
    // Cleared as soon as the wallet has arrived and before the awaits below, so a failure in one
    // of those does not make the day unsettled again.
    UnsettledDay::Clear();
    DataManager_Resources::Sync(*wallet, true);

    // Only now, or a day that has to be played again would count twice for the campaigns.
    co_await CampaignStuff();
    co_await HeadcoachManager::Ins().Sync(_requestData.totalMatches);
    co_await TrainingCoachManager::Ins().Sync(_requestData.totalMatches);
    co_await DoctorManager::Ins().Sync(_requestData.totalMatches);
    co_return true;
}

// Sent as a request that adds or spends, so the same record sent again after a lost reply keeps
// its key and is not done twice.
Task<CompetitionPlayerStuffAfterMatch::SeasonSave> CompetitionPlayerStuffAfterMatch::SaveLeague()
{
    EndMatchDataStruct record;
    // Only the competitions and the career stats are filled in; the match fields keep their
    // defaults.
    AddSeason(record);
    // The toast of a refusal has already said why.
    const ResponseStruct reply =
        co_await HClientV3::Ins().SendAsync({.uri = Upload::Uri(), .data = Json::Write(record)}, AddsOrSpends);
    if (reply.IsRefusal())
        co_return SeasonSave::Refused;
    if (!reply.IsFailure() && !reply.data.isEmpty())
        co_return SeasonSave::Taken;
    // A reply that is no failure but has no data raised no toast in the transport, so the message
    // has to come from here.
    if (!reply.IsFailure())
        Adapters::ShowNoDataError();
    // Reached by a failure that is no refusal and by an empty reply alike; the caller sees
    // Unanswered for both.
    DisconnectPanel::Ins().ActivePanel();
    co_return SeasonSave::Unanswered;
}
