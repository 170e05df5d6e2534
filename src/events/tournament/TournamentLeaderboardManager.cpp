/*
 * Loads the board of the event in the open panel and copies the user's score from it into the
 * account. OnGetLeaderboard triggers GetLeaderboard, which passes FetchBoard to the base class as
 * the way to load.
 */
#include "events/tournament/TournamentLeaderboardManager.h"

#include "events/tournament/TournamentLoader.h"
#include "events/tournament/TournamentManager.h"

namespace {

/// The account was loaded before today's matches, so the user's own row brings its points up to date.
Task<std::optional<LeaderboardData>> FetchBoard(QString tournamentId)
{
    const auto board = co_await RequestToGetTournamentLeaderboard::Request(tournamentId);
    // Looked up after the reply, because the account's entries may change during the wait.
    TournamentCollection* entry = TournamentManager::EntryOf(tournamentId);
    if (entry && board && board->second) {
        entry->totalPoints = board->second->score;
        TournamentLoader::Ins().UptadePoints();
    }
    co_return board;
}

} // namespace

TournamentLeaderboardManager::TournamentLeaderboardManager()
{
    Listen(TournamentLoader::OnGetLeaderboard, &TournamentLeaderboardManager::GetLeaderboard);
}

Task<> TournamentLeaderboardManager::GetLeaderboard()
{
    const TournamentDto& tournament = TournamentLoader::Ins().Shown();
    // The id is bound by copy, since the loader may replace the event behind `Shown()` while the
    // board loads.
    return Show(tournament.tournamentId, tournament.rewards, std::bind_front(FetchBoard, tournament.tournamentId));
}
