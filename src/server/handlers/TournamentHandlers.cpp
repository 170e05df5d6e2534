/*
 * Lets an account join the configured events, sends an event's board, and books each played match
 * on the account's entries and on the boards. The entry in `account.tournament` is what ties an
 * account to an event: Register adds it, CountMatch raises its totals while the event runs, and
 * DropPastEvents removes it. Scores go to the Scoreboard separately, so an entry and its board
 * have to be updated together.
 */
#include "server/handlers/Handlers.h"

#include "engine/base/Lists.h"
#include "server/Wallet.h"
#include "server/contests/Scoreboard.h"
#include "server/rewards/Rewards.h"
#include "server/season/PlayedMatch.h"

namespace {

/// The events that are on, by id. The configuration decodes them at each reading, so a match reads them once for all
/// of the account's entries.
std::map<QString, TournamentDto> ActiveEvents(const Call& call)
{
    std::map<QString, TournamentDto> events;
    for (const auto& [key, tournament] : call.config.tournament.Entries<TournamentDto>()) {
        // If two active events share an id, the first one read stays, since `emplace` does not
        // overwrite.
        if (tournament.isActive)
            events.emplace(tournament.tournamentId, tournament);
    }
    return events;
}

std::optional<TournamentDto> FindEvent(const std::map<QString, TournamentDto>& events, const QString& tournamentId)
{
    const auto found = events.find(tournamentId);
    return found == events.end() ? std::nullopt : std::optional(found->second);
}

// Decodes the configuration again for a single lookup, so a loop over entries should build the map
// once and use the overload above.
std::optional<TournamentDto> FindEvent(const Call& call, const QString& tournamentId)
{
    return FindEvent(ActiveEvents(call), tournamentId);
}

Board RequestedBoard(const Call& call)
{
    return Board::OfEvent(Required(FindEvent(call, call.Payload<QString>()), "این تورنومنت پیدا نشد."));
}

void CheckPrizes(Call& call)
{
    // Goes through inactive events as well, so a bad reward shows at start-up and not when its
    // event is switched on.
    for (const auto& [key, tournament] : call.config.tournament.Entries<TournamentDto>())
        std::ranges::for_each(tournament.rewards, Rewards::Check);
}

QString SendBoard(Call& call)
{
    return Scoreboard(call, RequestedBoard(call)).Reply();
}

QString Register(Call& call)
{
    Account& account = call.Caller();
    const auto id = call.Payload<QString>();
    // A repeated registration ends here, before the charge, so sending the request twice costs one
    // entry price.
    if (FindBy(account.tournament, &TournamentCollection::tournamentId, id))
        return Wallet::Reply(account);

    // Has to come before the charge: it establishes that the event is active, which the
    // dereference of FindEvent below relies on.
    const Board board = RequestedBoard(call);
    // Only the end is tested, so an account can join before the start; CountMatch skips the entry
    // until `startDate`.
    Require(call.now < board.end, "تورنومنت به پایان رسیده است");
    // Charged before anything is stored, so a refused charge leaves no entry and no score.
    Wallet::Charge(account, ResourceType::Gem, FindEvent(call, id)->enterPrice);
    account.tournament.push_back({.deviceId = account.deviceId, .tournamentId = id});
    Scoreboard(call, board).Add(account.id, 0);
    return Wallet::Reply(account);
}

void CountMatch(Call& call, Account& account, const PlayedMatch& match)
{
    const std::map<QString, TournamentDto> events = ActiveEvents(call);
    for (TournamentCollection& entry : account.tournament) {
        const auto tournament = FindEvent(events, entry.tournamentId);
        // The window is half open: a match at `startDate` counts, one at `expireDate` does not. An
        // entry whose event is inactive is skipped but kept.
        if (!tournament || call.now.ticks < tournament->startDate || call.now.ticks >= tournament->expireDate)
            continue;
        const Board board = Board::OfEvent(*tournament);
        const int points = board.PointsFor(match.outcome);
        entry.totalPoints += points;
        entry.matchWon += match.outcome == MatchOutcome::Win;
        entry.matchDraw += match.outcome == MatchOutcome::Draw;
        entry.matchLost += match.outcome == MatchOutcome::Loss;
        entry.goal += match.goalsFor;
        entry.goalReceived += match.goalsAgainst;
        Scoreboard(call, board).Add(account.id, points);
    }
}

/// Their boards still pay: those keep their own terms.
void DropPastEvents(Call& call, Account& account)
{
    // Collects inactive events too, so switching an event off keeps its entries; they go once its
    // id has left the configuration.
    QSet<QString> configured;
    for (const auto& [key, tournament] : call.config.tournament.Entries<TournamentDto>())
        configured.insert(tournament.tournamentId);
    std::erase_if(account.tournament, [&](const auto& entry) { return !configured.contains(entry.tournamentId); });
}

} // namespace

void AddTournamentHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckPrizes);
    // MatchSettlement::Run raises this as its last step, when the outcome and goals of the match
    // are settled.
    table.Listen(table.OnMatchPlayed, CountMatch);
    table.Listen(table.OnAccountRead, DropPastEvents);
    table.Add("RequestToGetTournamentLeaderboard", SendBoard, Access::Read);
    table.Add("RequestToRegisterToTournament", Register);
}
