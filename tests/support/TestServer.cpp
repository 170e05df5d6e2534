#include "support/TestServer.h"

#include "club/gameplan/FormationHelper.h"
#include "core/model/Squad.h"
#include "core/players/InitialePlayer.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

TestServer::TestServer(const QString& contentFolder)
    : device(Platform::DeviceId()), _server({_folder.path(), contentFolder, ApiToken, "http://127.0.0.1"})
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

void TestServer::GiveStrongestSquad(Account& account)
{
    constexpr int Counted = 23;
    std::vector<PlayerRecord> best =
        SortedBy(PlayersHolder::All(), [](const PlayerRecord& record) { return -record->overall; });
    // Each of the eleven in a slot of his own position, where he counts in full.
    std::vector<PlayerRecord> chosen;
    for (const PlayerPositions slot :
         FormationHelper::GetRequiredPositions(EnumParser<FormationType>::Parse(account.team->formationType))) {
        const auto found =
            std::ranges::find_if(best, [&](const PlayerRecord& record) { return record->MainPosition() == slot; });
        chosen.push_back(*found);
        best.erase(found);
    }
    chosen.insert(chosen.end(), best.begin(), best.begin() + (Counted - Count(chosen)));

    std::vector<PlayerStruct>& cards = account.squad->players;
    for (int index = 0; index < Counted; ++index) {
        if (index == Count(cards))
            cards.push_back({.uid = cards.back().uid + 1, .formationPosition = index});
        cards[index].formationPosition = index;
        cards[index].id = chosen.at(index)->id;
    }
}

void TestServer::GiveMisplacedSquad(Account& account, int overall)
{
    GiveStrongestSquad(account);
    ReverseTheEleven(account);
    std::vector<PlayerStruct>& cards = account.squad->players;
    while (Squad::FromServer(*account.squad).SquadOverall() - Player::FromServer(cards.back())->Overall() >= overall)
        cards.pop_back();
}

void TestServer::ReverseTheEleven(Account& account)
{
    for (PlayerStruct& card : account.squad->players) {
        if (card.formationPosition < Player::StarterCount)
            card.formationPosition = Player::StarterCount - 1 - card.formationPosition;
    }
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
    _clockAdvanced.ticks += span.ticks;
}
