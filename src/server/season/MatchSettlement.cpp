/*
 * Settles one uploaded match on the caller's account. Run first has ReadMatch turn the upload into
 * `_match`, `_isHome` and `_reward`; the later steps use these as ceilings for what the upload
 * claims, so they cannot run before it. The upload's members are texts that Member parses when
 * they are needed, and an absent one skips its step or stands for a default value. When everything
 * is booked, the match is passed on to the listeners of OnMatchPlayed.
 */
#include "server/season/MatchSettlement.h"

#include "club/staff/StaffCatalogue.h"
#include "core/config/GameValues.h"
#include "core/model/Player.h"
#include "net/records/JobRequest.h"
#include "net/records/LeaderboardRecords.h"
#include "server/HandlerTable.h"
#include "server/Reports.h"
#include "server/Wallet.h"
#include "server/handlers/StadiumHandlers.h"
#include "server/season/Energy.h"

namespace {

/// A fixture stores its goals in one byte.
constexpr int MostGoals = 255;
/// Well above any ban or injury.
constexpr int LongestAbsence = 50;

/// A member of the upload: nothing when it is absent, and a refusal when it is not a T.
template <class T>
std::optional<T> Member(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(Required(Json::TryRead<T>(text, WireLimits::PayloadValues)));
}

// Upgrades a copy of the stored card by the most experience this match can give, then takes the
// sent level and xp between the stored pair and that best one. Pairs compare by level first: with
// (3, 50) stored and (4, 10) as the best, a claim of (4, 90) gives (4, 10), and a claim of (2, 0)
// leaves (3, 50).
void TakeExperience(PlayerStruct& card, const PlayerStruct& sent, int exp, const TrainingCoachDetails* coach)
{
    const PlayerPtr best = Player::FromServer(card);
    best->UpgradePlayer(exp + (coach ? coach->Boost(best->Role()) : 0));
    const std::pair before(card.level, card.xp);
    // The xp needs a limit of its own: a claim of level 3 with a huge xp is still less than (4,
    // 10), so the pair comparison alone would let it through.
    const std::pair claimed(sent.level, std::clamp(sent.xp, 0, std::max(best->NeededXp(), card.xp)));
    std::tie(card.level, card.xp) = std::max(before, std::min(claimed, std::pair(best->level, best->xp)));
}

/// Places, boosters and skills have requests of their own.
void TakeProgress(PlayerStruct& card, const PlayerStruct& sent)
{
    // A total never falls and rises by at most `most`: from 10 with a limit of 1, a report of 14
    // gives 11 and one of 7 leaves 10.
    const auto count = [](int& total, int reported, int most) { total = std::clamp(reported, total, total + most); };
    count(card.totalMatch, sent.totalMatch, 1);
    count(card.totalGoal, sent.totalGoal, MostGoals);
    count(card.totalAssist, sent.totalAssist, MostGoals);

    // Unlike the totals, these may move either way, so only their range is enforced.
    card.stamina = std::clamp(sent.stamina, 0, Player::MaxStamina);
    card.yellowCard = std::clamp(sent.yellowCard, 0, LongestAbsence);
    card.redCard = std::clamp(sent.redCard, 0, LongestAbsence);
    card.injury = std::clamp(sent.injury, 0, LongestAbsence);
}

} // namespace

// The call and the upload are held by reference and must outlive the settlement.
MatchSettlement::MatchSettlement(Call& call, const EndMatchDataStruct& upload, Competitions finished,
                                 QString seasonLeague)
    : _call(call),
      _account(call.Caller()),
      _upload(upload),
      _finished(std::move(finished)),
      _seasonLeague(std::move(seasonLeague))
{
}

void MatchSettlement::Run()
{
    ReadMatch();
    // Before the charge, so that points which have fallen due since the last count can pay for
    // this match.
    Energy::Regenerate(_account, _call.now);
    Wallet::Charge(_account, ResourceType::Energy, GameValues::Get().offlineLeagueEnergyCost);
    ++_account.gameTimers->firstMatch;

    PayMatch();
    PayFinishes();
    AddPoints();
    // Before the contracts are lowered, because it looks up the current training coach in the
    // account's staff.
    StoreCards();
    for (const QString& contract : {_upload.headcoach, _upload.trainingCoach, _upload.doctor})
        StoreContract(contract);

    if (const auto overalls = Member<std::pair<int, int>>(_upload.overall))
        Reports::StoreOveralls(_call, *overalls);
    if (const auto tasks = Member<DailyTaskCollection>(_upload.dailyTask))
        Reports::StoreTaskProgress(_call, *tasks);
    if (const auto sent = Member<UserGameplayDataCollection>(_upload.gameplay))
        Reports::StoreGameplay(_call, sent->gameplay);

    _call.handlers.OnMatchPlayed.Raise(_call, _account, _match);
}

void MatchSettlement::ReadMatch()
{
    // The one member that the upload cannot leave out.
    const MatchStats stats = Required(Member<MatchStats>(_upload.matchStats));
    for (const int goals : {stats.goalsFor, stats.goalsAgainst})
        Require(goals >= 0 && goals <= MostGoals);

    _isHome = stats.isHome;
    _match.competitionType = Required(EnumParser<CompetitionType>::TryParse(stats.competitionType));
    _match.subType = stats.subType;
    // The upload's `goalsFor` are the home side's, whichever side the user was.
    _match.goalsFor = _isHome ? stats.goalsFor : stats.goalsAgainst;
    // An away user with 3 sent as `goalsFor` and 1 as `goalsAgainst` scored 1 and conceded 3,
    // which is a loss.
    _match.goalsAgainst = _isHome ? stats.goalsAgainst : stats.goalsFor;
    _match.outcome = OutcomeOf(_match.goalsFor, _match.goalsAgainst);

    if (const auto entry = Member<LeaderboardEntry>(_upload.leaderboardPoints)) {
        // A match counts on the board of the league that the user plays, whatever competition it was of.
        Require(entry->leagueType == _seasonLeague);
        _match.league = Required(EnumParser<LeagueType>::TryParse(entry->leagueType));
        // A lower claim stands, a negative one becomes zero, and a higher one is cut to what the
        // outcome earns. Without this member both `league` and the points stay unset.
        _match.leaderboardPoints = std::clamp(entry->score, 0, PointsOf(_match.outcome));
    }
    try {
        // Throws for a competition it has no reward for, and as the upload names the competition,
        // that is answered as an invalid request.
        _reward = SeasonRewards::ForMatch(_match.competitionType, _match.subType, _match.outcome);
    } catch (const Error&) {
        throw Refusal(InvalidRequest);
    }
}

void MatchSettlement::PayMatch()
{
    const auto claimed = Member<ResourceCollection>(_upload.matchesRewards).value_or(ResourceCollection{});
    const int income = _isHome ? HomeIncome(_call).Coin() : 0;
    // Stadium income counts only at home. With a reward of 500 and an income of 300, a claim of
    // 900 is paid as 800.
    Wallet::Credit(_account, ResourceType::Coin, std::min(claimed.coin, _reward.coin + income));
    Wallet::Credit(_account, ResourceType::TToken, std::min(claimed.t_token, _reward.t_token));
}

void MatchSettlement::PayFinishes()
{
    const auto claimed = Member<ResourceCollection>(_upload.finishRewards).value_or(ResourceCollection{});
    // One upload can finish several competitions; the claim is held against the sum of their
    // rewards, not against each.
    const auto due = Map(_finished, [&](const auto& competition) {
        return SeasonRewards::SetFinishLeagueRewardss(*competition, _account.deviceId);
    });
    using SeasonRewards::FinishReward;
    Wallet::Credit(_account, ResourceType::Gem, std::min(claimed.gem, Sum(due, &FinishReward::gem)));
    Wallet::Credit(_account, ResourceType::TToken, std::min(claimed.t_token, Sum(due, &FinishReward::t_token)));
}

void MatchSettlement::AddPoints()
{
    const auto claimed = Member<LeaderboardTicketCollection>(_upload.ticket);
    if (!claimed)
        return;
    const QString leagueId = EnumName(_match.league.value_or(LeagueType::None));
    const int placePoints = Sum(_finished, [&](const auto& competition) {
        return SeasonRewards::PlacePoints(_call.config, leagueId, *competition, _account.deviceId);
    });

    _match.ticket = SeasonRewards::TicketForMatch(_match.goalsFor, _match.goalsAgainst);
    // Only the total is taken from the claim; the rest of the ticket comes from the score. With 3
    // points for the match and 10 for final places, a claim of 20 gives 13.
    _match.ticket.totalPoints = std::clamp(claimed->totalPoints, 0, _match.ticket.totalPoints + placePoints);
    SeasonRewards::AddTicket(*_account.ticket, _match.ticket);
}

void MatchSettlement::StoreCards()
{
    const auto sentCards = Member<std::vector<PlayerStruct>>(_upload.squad).value_or(std::vector<PlayerStruct>{});
    // Walks the stored cards and not the sent ones, so an upload can neither add nor remove a
    // card; a stored card that was not sent stays as it is.
    for (PlayerStruct& card : _account.squad->players) {
        if (const PlayerStruct* sent = FindBy(sentCards, &PlayerStruct::uid, card.uid)) {
            TakeExperience(card, *sent, _reward.exp, StaffCatalogue::GetCurrentTrainingCoach(*_account.staff));
            TakeProgress(card, *sent);
        }
    }
}

/// A contract can only run down here.
void MatchSettlement::StoreContract(const QString& text)
{
    const auto contract = Member<JobRequest<std::tuple<StaffType, QString, int>>>(text);
    if (!contract)
        return;
    const auto& [type, id, matchesLeft] = contract->value;
    // Each match uses up at least one: with 5 stored, a report of 9 gives 4 and a report of 2
    // gives 2. It stops at zero, and an id that the account does not hold is ignored.
    if (int* stored = (*_account.staff)[type].list.TryGetValue(id))
        *stored = std::max(0, std::min(matchesLeft, *stored - 1));
}
