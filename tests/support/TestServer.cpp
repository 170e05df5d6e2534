#include "support/TestServer.h"

#include "core/players/InitialePlayer.h"
#include "engine/base/Lists.h"
#include "engine/platform/Platform.h"

TestServer::TestServer()
    : device(Platform::DeviceId()), _server({_folder.path(), Platform::ContentFolder(), ApiToken, "http://127.0.0.1"})
{
}

GetUserAccountResponseV3 TestServer::NewClub(const QString& nickname, const QString& teamName)
{
    GetUserAccountResponseV3 club;
    club.profile.emplace().nickname = nickname;
    club.team =
        TeamCollection{.teamUniqId = "Arsenal", .teamName = teamName, .formationType = "B_433", .tacticType = "Attack"};
    club.squad = SquadCollection{.players = Map(InitialePlayer::GetRandomFormation(), &Player::ToServer)};
    return club;
}

void TestServer::Register(const QString& nickname, const QString& teamName)
{
    const ResponseStruct reply = Send("RegisterTeamV2", NewClub(nickname, teamName));
    if (reply.IsFailure())
        throw Error("The club was refused: " + reply.error);
}

Account TestServer::Stored()
{
    Account stored;
    Edit([&](const Account& account) { stored = account; });
    return stored;
}

void TestServer::Edit(const std::function<void(Account&)>& change)
{
    Transact([&](Call& call) { change(call.Caller()); });
}

void TestServer::Transact(const std::function<void(Call&)>& work)
{
    _server.Transact({.deviceId = device}, work);
}

GameConfig TestServer::Config()
{
    return Ask<GameConfig>("GetGameConfigV2");
}

DateTime TestServer::Now()
{
    return Ask<DateTime>("GetCurrentTime");
}

void TestServer::AdvanceClock(TimeSpan span)
{
    Transact([&](Call& call) { call.store.AdvanceClock(span); });
}
