/*
 * Damages one player's stored record, documents, board or raid while a server runs, and checks
 * that the harm stays with the requests that depend on it. A TestServer inside the test writes to
 * the store, and a ServerProcess started on the same data folder answers over HTTP. The first test
 * walks a table of damages: it stores one, sends the owner's requests, then the neighbour's, and
 * reads what the log gained meanwhile. The fixture keeps a healthy copy of the owner's record,
 * from which the damages are made.
 */
#include "core/model/Player.h"
#include "engine/base/Lists.h"
#include "net/records/LeaderboardRecords.h"
#include "server/Wallet.h"
#include "server/contests/Scoreboard.h"
#include "server/season/PlayedMatch.h"
#include "server/store/Store.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using testing::HasSubstr;

constexpr auto Owner = "damaged-owner";
constexpr auto Neighbour = "neighbour";
// Compared with the reply's error as a whole, so a change to the server's wording has to be made
// here too.
constexpr auto Damaged =
    "اطلاعات این حساب کاربری خوانده نمی‌شود. لطفاً با پشتیبانی تماس بگیرید.";
/// What a player who reads another's damaged account is told.
constexpr auto DamagedManager = "اطلاعات حساب این مدیر خوانده نمی‌شود.";

/// What an import, an older version or a backup restored in part leaves of an account: its record, from the healthy
/// one, and the documents kept beside it. The log names the field too, where one is given.
struct Damage {
    const char* what;
    // Takes the healthy record by value, so a damage may alter it freely and the next one starts
    // from an unharmed copy.
    std::function<QString(GetUserAccountResponseV3)> record;
    // Null means that the record is what is damaged and that no documents are stored. Any other
    // text goes into a document of each listed kind, beside a healthy record. The checks branch on
    // this difference.
    QString documents;
    // Left empty, it matches any log, as every text contains the empty one.
    const char* field = "";
};

/// A record that decodes, with a value that no request writes.
Damage Holding(const char* what, const char* field, std::function<void(GetUserAccountResponseV3&)> change)
{
    // The empty braces leave the documents null, which marks this as a damage to the record.
    return {what,
            [change](GetUserAccountResponseV3 record) {
                change(record);
                return Json::Write(record);
            },
            {},
            field};
}

std::vector<QString> Ids(int count)
{
    // The ids differ from one another, so a list is wrong for its length and not for repeats.
    std::vector<QString> ids;
    for (int index = 0; index < count; ++index)
        ids.push_back(QString::number(index));
    return ids;
}

void GiveFiftyThousandBoosters(GetUserAccountResponseV3& record)
{
    record.squad->players[0].boosters = Ids(50'000);
}

Damage Row(const char* what, QString text)
{
    // The healthy record is ignored and the text stored as it stands, so it need not be JSON at
    // all.
    return {what, [text](auto) { return text; }, {}};
}

template <class Area>
Damage Without(const char* what, std::optional<Area> GetUserAccountResponseV3::* area)
{
    // The area is a pointer to member, so one template serves optional areas of different types.
    return {what,
            [area](GetUserAccountResponseV3 record) {
                record.*area = std::nullopt;
                return Json::Write(record);
            },
            {}};
}

// Has to name the league and period of the board that the fixture scores on; otherwise the owner's
// damaged record would not be on the list that is asked for.
const LeaderboardRequest WeeklyBoard{"Iran_Azadegan", "Weekly"};

/// The kinds of document that the handlers keep.
const QStringList DocumentKinds{
    "AnalysesDocument", "DeliveredCirculars", "FanbaseDocument",    "FetchedConfiguration",
    "LastFuseDocument", "LastSaleDocument",   "LastSeasonUpload",   "LatestRaids",
    "PackVideos",       "PaidFinishes",       "RedeemedPromoCodes", "ServerCompetitionsResponse",
};

// Numeric cases sit just past their bound, such as one coin above the ceiling. The null card is
// put in by editing the text, since the list of players holds structs and has no null. The record
// past the limit repeats a token of 16 characters MostStoredLength / 16 times, so the tokens alone
// come to about the limit and their quotes and commas carry it over. Cases with documents keep the
// record healthy.
const Damage Damages[] = {
    Row("an empty record", "{}"),
    Row("a record that is no JSON", "{\"user\":"),
    Row("a record of another shape", R"({"res":"rich","squad":[1,2]})"),
    Row("a list", "[]"),
    Without("no gameplay area", &GetUserAccountResponseV3::gameplayData),
    Without("no wallet", &GetUserAccountResponseV3::res),
    Without("no header", &GetUserAccountResponseV3::user),
    Without("no squad", &GetUserAccountResponseV3::squad),
    Without("no staff", &GetUserAccountResponseV3::staff),
    Without("no career", &GetUserAccountResponseV3::careerStats),
    Holding("two cards with one uid", "squad.players[1].uid",
            [](auto& record) { record.squad->players[1].uid = record.squad->players[0].uid; }),
    {"a card that is null",
     [](auto record) { return Json::Write(record).replace("\"players\":[{", "\"players\":[null,{"); },
     {},
     "squad.players[0]"},
    Holding("a card of a negative uid", "squad.players[2].uid",
            [](auto& record) { record.squad->players[2].uid = -5; }),
    Holding("a balance above the wallet's ceiling", "res.coin",
            [](auto& record) { record.res->coin = Wallet::MaxBalance + 1; }),
    Holding("a negative balance", "res.gem", [](auto& record) { record.res->gem = -1; }),
    Holding("more cards than the squad has places", "squad.players",
            [](auto& record) { record.squad->maxPlayer = Count(record.squad->players) - 1; }),
    Holding("50,000 boosters on one card", "squad.players[0].boosters", GiveFiftyThousandBoosters),
    Holding("more skills than a card's slots", "squad.players[3].skills",
            [](auto& record) { record.squad->players[3].skills = Ids(6); }),
    Holding("a raid joined twice", "footballRaid[1]", [](auto& record) { record.footballRaid.assign(2, "sprint"); }),
    Holding("an event entered twice", "tournament[2]",
            [](auto& record) {
                // The first and third entries share an id, and the field expected in the log,
                // tournament[2], is the later of the two, counted from zero.
                record.tournament = {
                    {.tournamentId = "weekly-cup"}, {.tournamentId = "monthly-cup"}, {.tournamentId = "weekly-cup"}};
            }),
    Holding("stamina above the full", "squad.players[5].stamina",
            [](auto& record) { record.squad->players[5].stamina = Player::MaxStamina + 1; }),
    Holding("a record past the stored limit", "long",
            [](auto& record) { record.purchasedList.assign(Store::MostStoredLength / 16, "a-purchase-token"); }),
    {"documents that are no JSON", [](auto record) { return Json::Write(record); }, "{\"competitions\":"},
    {"documents of another shape", [](auto record) { return Json::Write(record); }, R"({"fans":"many","ids":7})"},
    {"documents past the stored limit", [](auto record) { return Json::Write(record); },
     QString(R"({"padding":"%1"})").arg(QString(Store::MostStoredLength, 'a')), "long"},
};

/// Two players on one store, the first of whose rows is damaged, served by the real program.
class DamagedRecords : public testing::Test {
protected:
    DamagedRecords()
    {
        for (const char* device : {Owner, Neighbour}) {
            server.device = device;
            server.Register();
        }
        // The loop ends on the neighbour, so the device is set back before the owner's account is
        // read. It stays the owner's for the tests, which matters where one uses call.Caller().
        server.device = Owner;
        const Account owner = server.Stored();
        healthy = owner.Record();
        ownerId = owner.id;
        publicId = owner.publicId;
        // Both on the week's board, which lists each manager from his record.
        server.Transact([&](Call& call) {
            Scoreboard board(call, Board::OfLeague(LeagueType::Iran_Azadegan, LeaderPeriodType::Weekly, call.now));
            for (const char* device : {Owner, Neighbour})
                board.Add(*call.store.IdOfDevice(device), 10);
        });
        // Started last, when both accounts and their scores are already in the store. Later
        // damages are written while it runs.
        process.Start();
    }

    void Store(const Damage& damage)
    {
        // The record and the documents change in one transaction, so the running server does not
        // meet one without the other.
        server.Transact([&](Call& call) {
            call.store.Execute("UPDATE accounts SET record = ? WHERE device_id = ?", damage.record(healthy),
                               QString(Owner));
            // Clears what the previous damage or the requests since then left, so that a case
            // meets its own documents alone.
            call.store.Execute("DELETE FROM documents WHERE account_id = ?", ownerId);
            for (const QString& kind : damage.documents.isNull() ? QStringList() : DocumentKinds)
                call.store.Execute("INSERT INTO documents VALUES (?, ?, ?)", ownerId, kind, damage.documents);
        });
    }

    ResponseStruct Post(const QString& uri, const QString& data, const QString& device)
    {
        // The envelope names the device, so the caller here does not depend on server.device.
        return RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope(uri, data, device));
    }

    TestServer server;
    // Declared after server, because its initialiser reads the data folder from it; it is also
    // destroyed first.
    ServerProcess process{server.DataFolder()};
    GetUserAccountResponseV3 healthy;
    std::int64_t ownerId = 0;
    QString publicId;
};

TEST_F(DamagedRecords, RefuseOnlyTheirOwnersRequestsAndThoseThatReadThemAndSayWhichInTheLog)
{
    for (const Damage& damage : Damages) {
        const char* what = damage.what;
        // The log keeps growing over the whole run. Remembering its length lets the checks below
        // look at this damage's lines alone, so an earlier case cannot satisfy them.
        const qsizetype logged = process.Log().size();
        Store(damage);
        // The names come from the server's own list, so a newly added request is covered without a
        // change here. The payload is empty, and replies other than a lost connection or a 500 are
        // accepted.
        for (const QString& name : server.Core().RequestNames()) {
            const ResponseStruct reply = Post(name, "", Owner);
            // An assertion that stops the test, since nothing after it could be answered if the
            // process had ended.
            ASSERT_NE(reply.code, RawHttp::Unanswered.code) << name.toStdString() << " ended the server on " << what;
            EXPECT_NE(reply.code, 500) << name.toStdString() << " on " << what;
        }
        EXPECT_EQ(Post("GetUserAccountV3", "", Owner).error, Damaged) << what;
        // A profile shows the record alone; whoever reads another's is told whose account cannot be read.
        const QString view = Post("RequestToViewUserAccount", Json::Write(publicId), Neighbour).error;
        // With damaged documents the record is still whole, so the view has to succeed and its
        // error is empty.
        EXPECT_EQ(view, damage.documents.isNull() ? DamagedManager : "") << what;
        // Asked for a damaged record alone, since the refusal expected here comes from reading the
        // inviter's record.
        if (damage.documents.isNull())
            EXPECT_EQ(Post("SubmitInviteCode", healthy.invite->inviteCode, Neighbour).error, DamagedManager) << what;
        const ResponseStruct neighbours = Post("GetUserAccountV3", "", Neighbour);
        EXPECT_FALSE(neighbours.IsFailure()) << what << ": " << neighbours.error.toStdString();
        EXPECT_THAT(neighbours.data.toStdString(), HasSubstr(Neighbour)) << what;
        // The owner is on this board too, so the list has to be built although his record may not
        // decode.
        const ResponseStruct board = Post("GetOfflineLeaderboard", Json::Write(WeeklyBoard), Neighbour);
        EXPECT_FALSE(board.IsFailure()) << what << ": " << board.error.toStdString();
        const std::string log = process.Log().mid(logged).toStdString();
        EXPECT_THAT(log, HasSubstr(publicId.toStdString())) << what;
        EXPECT_THAT(log, HasSubstr(damage.field)) << what;
    }

    // The same process answers as before, so a repaired row is picked up without a restart. Row
    // has null documents, so Store deletes the broken ones as well.
    Store(Row("the record mended", Json::Write(healthy)));
    EXPECT_FALSE(Post("GetUserAccountV3", "", Owner).IsFailure()) << "a mended row is served again";
}

TEST_F(DamagedRecords, ACardOfFiftyThousandBoostersHoldsUpNeitherItsOwnersSaleNorAnotherPlayersRead)
{
    // No field is given, as this test does not read the log.
    Store(Holding("50,000 boosters on one card", "", GiveFiftyThousandBoosters));
    std::vector<PlayerStruct> remaining = healthy.squad->players;
    const QString sold = remaining.back().id;
    remaining.pop_back();
    // A sale sends the squad that remains together with the id of the card sold, here the last
    // one. It is built from the healthy record, so the refusal comes from the stored row and not
    // from the request.
    const QString sale = Json::Write(std::pair{remaining, sold});

    // Side by side, so that a loaded machine slows both alike.
    using Clock = std::chrono::steady_clock;
    Clock::duration sales{};
    Clock::duration reads{};
    for (int pair = 0; pair < 3; ++pair) {
        const auto sent = Clock::now();
        EXPECT_EQ(Post("RequestToSellPlayersV2", sale, Owner).error, Damaged);
        // One reading of the clock ends the sale and begins the read. The name hides the card id
        // above, which is already written into the sale.
        const auto sold = Clock::now();
        EXPECT_FALSE(Post("GetUserAccountV3", "", Neighbour).IsFailure());
        sales += sold - sent;
        reads += Clock::now() - sold;
    }
    // The bound is a ratio and not a time: if the three reads take 0.06 s together, the three
    // sales have to stay under 3 s.
    EXPECT_LT(sales, 50 * reads) << "the sales took " << std::chrono::duration<double>(sales).count()
                                 << " s, the reads " << std::chrono::duration<double>(reads).count() << " s";
}

TEST_F(DamagedRecords, ABoardWhoseTermsCannotBeReadIsPassedOverByEveryoneWhoScoredOnIt)
{
    // The second text is valid JSON, but the id inside it differs from that of the row it is
    // stored under.
    const std::pair<const char*, QString> terms[] = {
        {"terms that are no JSON", "{\"id\":"},
        {"the terms of another board", Json::Write(Board{.id = "another", .prizes = {{}}})},
    };
    for (const auto& [what, text] : terms) {
        // The label is part of the board's id, so the id found in the log belongs to this case,
        // and the whole log can be searched.
        const QString board = QString("damaged-") + what;
        server.Transact([&](Call& call) {
            call.store.ExecuteScript("DELETE FROM scores; DELETE FROM boards");
            // An end of 0 lies far in the past, so the board is over when the players next read
            // their accounts.
            call.store.Execute("INSERT INTO boards (id, ends_at, terms) VALUES (?, 0, ?)", board, text);
            call.store.Execute("INSERT INTO scores (board_id, account_id, score, reached_at) "
                               "SELECT ?, id, 10, 0 FROM accounts WHERE device_id IN (?, ?)",
                               board, QString(Owner), QString(Neighbour));
        });
        for (const char* device : {Owner, Neighbour}) {
            const ResponseStruct account = Post("GetUserAccountV3", "", device);
            EXPECT_FALSE(account.IsFailure()) << what << ": " << account.error.toStdString();
        }
        EXPECT_THAT(process.Log().toStdString(), HasSubstr(board.toStdString()));
    }
}

TEST_F(DamagedRecords, ARaidWhoseRowIsBrokenOrLostRefusesItsEntrantsAndLeavesTheirMatchesToBePlayed)
{
    const QString sprint = Json::Write(QString("sprint"));
    constexpr auto DamagedRaid =
        "اطلاعات این نبرد خوانده نمی‌شود. لطفاً با پشتیبانی تماس بگیرید.";
    // Joined before any damage, so that there is a stored raid to break and the owner is its
    // entrant.
    ASSERT_FALSE(Post("RequestToJoinRaid", sprint, Owner).IsFailure());
    // The owner's raid is the first; the neighbour's, which he joins once the owner's is broken, is another.
    const std::pair<const char*, const char*> damages[] = {
        {"a raid that does not decode", "UPDATE raids SET body = '{\"id\":'"},
        {"a raid that is not stored", "DELETE FROM raids WHERE id = (SELECT min(id) FROM raids)"},
    };
    // The order matters. The first script has no WHERE clause and would break the neighbour's raid
    // too if he had joined already; he joins at the end of that round, and the second script then
    // deletes the lowest id, which is the owner's.
    for (const auto& [what, script] : damages) {
        server.Transact([&](Call& call) { call.store.ExecuteScript(script); });
        const qsizetype logged = process.Log().size();
        for (const char* request : {"RequestToJoinRaid", "RequestToClaimRaidReward"})
            EXPECT_EQ(Post(request, sprint, Owner).error, DamagedRaid) << request << " on " << what;
        EXPECT_THAT(process.Log().mid(logged).toStdString(), HasSubstr("Raid ")) << what;
        EXPECT_FALSE(Post("GetUserAccountV3", "", Owner).IsFailure()) << what;
        const ResponseStruct neighbours = Post("RequestToJoinRaid", sprint, Neighbour);
        EXPECT_FALSE(neighbours.IsFailure()) << what << ": " << neighbours.error.toStdString();
        // A match counts towards no raid that cannot be read, and is played all the same.
        server.Transact([&](Call& call) {
            // Raised inside the test's own process and not over HTTP, with the owner as caller,
            // whose raid is the broken one.
            const PlayedMatch match{.league = LeagueType::Iran_Azadegan, .goalsFor = 1, .outcome = MatchOutcome::Win};
            EXPECT_NO_THROW(call.handlers.OnMatchPlayed.Raise(call, call.Caller(), match)) << what;
        });
    }
}

} // namespace
