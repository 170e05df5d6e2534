/*
 * Drives a live match through its screens, and builds the teams and the one-fixture competition
 * for a match outside any season. Skip and Play differ only between the intro and the result. The
 * built teams are joined by Between, whose competition Start hands to the MatchSimulatorVisual
 * singleton, the same one that LivePlay::PlayOut then plays through.
 */
#include "support/LiveMatch.h"

#include "club/gameplan/FormationHelper.h"
#include "core/data/DataManager.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/reference/TeamDataHolder.h"
#include "support/GameDriver.h"

namespace {

constexpr double LongestMatchSeconds = 600;
constexpr LeagueType League = LeagueType::Iran_PermierLeague;

} // namespace

void LiveMatch::SkipIntro(GameDriver& game)
{
    game.Tap("skipIntro");
    game.See("skipMatch");
}

void LiveMatch::Skip(GameDriver& game)
{
    SkipIntro(game);
    game.Tap("skipMatch");
    CloseResult(game);
}

void LiveMatch::Play(GameDriver& game)
{
    SkipIntro(game);
    // Two taps from the starting speed reach the highest.
    game.Tap("speed");
    game.Tap("speed");
    CloseResult(game);
}

void LiveMatch::CloseResult(GameDriver& game)
{
    // The long limit is for Play, where the whole match runs before the result shows.
    game.See("matchResult", LongestMatchSeconds);
    game.Tap("matchResult/continue");
    game.SeeNo("matchResult");
}

std::vector<PlayerPtr> LiveMatch::Players(FormationType formation, int overall)
{
    std::vector<PlayerPtr> players;
    for (const PlayerPositions position : FormationHelper::GetRequiredPositions(formation)) {
        // An overall of 70 accepts records from 68 to 72.
        const auto isNear = [&](const PlayerRecord& record) { return std::abs(record->max_overall - overall) <= 2; };
        const auto pool = Filter(PlayersHolder::AtPosition(position), isNear);
        const PlayerPtr player = Player::CreateNew(*pool.at(Random::Range(0, Count(pool))));
        // The count before the player is added is the index in the formation: 0 for the first, 10
        // for the eleventh.
        player->formationPosition = Count(players);
        player->stamina = Player::MaxStamina;
        players.push_back(player);
    }
    return players;
}

std::shared_ptr<CompetitionTeamShell> LiveMatch::UserTeam()
{
    // The device id marks this side as the user's. DataManager::data must be set before this call.
    return std::make_shared<CompetitionTeamShell>(
        CompetitionTeamShell{.TeamUniqueId = Utilities::DeviceId(), .TeamId = DataManager::data->team.teamUniqId});
}

std::shared_ptr<CompetitionTeamShell> LiveMatch::ComputerTeam(int overall, int clubIndex)
{
    const QString club = TeamDataHolder::LoadLeagueData(League).team.at(clubIndex).name_en;
    // The upper bound is exclusive, so the added 1 lets A_352A itself be drawn. This draw comes
    // before those of the players, and swapping them would change the team that a seed gives.
    const auto formation = static_cast<FormationType>(Random::Range(0, static_cast<int>(FormationType::A_352A) + 1));
    const auto cached = [](const PlayerPtr& player) { return CachedPlayer{player->id, player->uid}; };
    return std::make_shared<CompetitionTeamShell>(
        CompetitionTeamShell{.TeamUniqueId = club,
                             .TeamId = club,
                             .Overall = overall,
                             .FormationType = formation,
                             .CachedPlayers = Map(Players(formation, overall), cached)});
}

std::shared_ptr<Competition> LiveMatch::Between(std::shared_ptr<CompetitionTeamShell> home,
                                                std::shared_ptr<CompetitionTeamShell> away, bool isKnockout)
{
    // The fixture refers to its sides by TeamUniqueId. Two computer teams need different club
    // indexes, or home and away would carry the same id.
    const Fixtures fixtures{std::make_shared<CompactMatchData>(
        CompactMatchData{.HomeId = home->TeamUniqueId, .AwayId = away->TeamUniqueId})};
    const TeamShells teams{home, away};
    if (isKnockout)
        return std::make_shared<KnockoutCompetition>(teams, CupType{}, 0, 2, fixtures);
    return std::make_shared<LeagueCompetition>(teams, League, 1, fixtures);
}

void LiveMatch::Start(const std::shared_ptr<Competition>& competition)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    sim.Run(sim.StartSimulation(competition, competition->Matches.front(), true));
}
