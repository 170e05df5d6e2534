/*
 * Plays strangers, holders and lost phones against a running server process to check how many
 * codes it sends and how many wrong ones it weighs. The quotas it probes count by number, device,
 * address, wider network and server, over an hour, a day or thirty days. Hold sets up an account
 * with a verified number, Guess and AskForNobodysNumbers spend quotas, and Recovers shows whether
 * a holder still gets in. Time passes only through the test server's clock, and codes are read and
 * counted from an outbox in the data folder that it shares with the process.
 */
#include "net/records/CodeProof.h"
#include "support/Outbox.h"
#include "support/ProxyProcess.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"

#include <chrono>

namespace {

constexpr auto AskBySms = "RequestToRecoveryAccountAndSendSMS";
constexpr auto RecoverBySms = "RequestToRecoveryAccountByVerifyPhoneNumber";
constexpr auto AskByEmail = "RequestToRecoveryAccountAndSendEmail";
constexpr auto RecoverByEmail = "RequestToRecoveryAccountByVerifyEmail";
// These texts are compared with the server's replies for equality, and the loops below end by
// them, so a change in the server's wording has to be made here too.
constexpr auto WrongCode = "کد تایید اشتباه وارد شده است";
constexpr auto NoSuchAccount = "اکانتی با این مشخصات پیدا نشد.";
constexpr auto TooManyFromNetwork =
    "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
constexpr auto BudgetSpent = "ارسال کد تایید در این ساعت به سقف خود رسیده است. لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
/// No code is below 100000, so this one is always wrong.
constexpr auto Wrong = "000000";
constexpr int TriesForEachCode = 5;
// With five tries for each code, a hundred weighed guesses take 20 codes, the number that the
// tests expect to be sent.
constexpr int MostWeighed = 100;
// The addresses used here come from the ranges reserved for documentation, so they belong to no
// real network.
const QByteArray Home = "192.0.2.10";
const QString OwnersNumber = "09351234567";

/// A number that the test gives nobody unless it says so.
QString Number(int index)
{
    // The index is padded to seven digits: 0 gives 09120000000 and 5000000 gives 09125000000. The
    // owner's number starts with 0935, so no index can collide with it.
    return QString("0912%1").arg(index, 7, 10, QChar('0'));
}

/// What a stranger got from one try at a number: how many wrong codes were weighed, and the refusal that ended it.
struct Attempt {
    int weighed = 0;
    QString refusal;
};

/// The server program, which clients of any network reach over HTTP, and whose clock the test moves.
class Guessing : public testing::Test {
protected:
    Guessing() { process.Start(); }

    ResponseStruct Send(const QByteArray& network, const QString& device, const QString& uri, const QString& data)
    {
        return Send(QUrl(process.Address()), {.forwardedFor = network}, device, uri, data);
    }

    /// To the server or to a proxy in front of it.
    static ResponseStruct Send(const QUrl& address, const RawHttp::Origin& origin, const QString& device,
                               const QString& uri, const QString& data)
    {
        const ResponseStruct reply = RawHttp::Post(address, RawHttp::Envelope(uri, data, device), origin);
        // A request that got no answer must not pass for a refusal, which would end a guessing
        // loop early and spoil its count.
        EXPECT_NE(reply.code, RawHttp::Unanswered.code) << uri.toStdString();
        return reply;
    }

    static QString Proof(const QString& number, const QString& code)
    {
        return Json::Write(CodeProof{.value = {number, code}});
    }

    /// A new club on the device, which registers the number from that network.
    void Hold(const QByteArray& network, const QString& device, const QString& number)
    {
        // A failed ASSERT leaves only this method, and the calling test goes on, so the first
        // failure reported is the one to look at.
        ASSERT_EQ(Send(network, device, "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
        ASSERT_EQ(Send(network, device, "RequestToSendSMS", Json::Write(number)).data, Done);
        // The code is read directly after the ask that sent it, before another ask can replace it
        // as the last one.
        ASSERT_EQ(Send(network, device, "RequestToVerifyPhoneNumber", Proof(number, LastCode(server))).data, Done);
    }

    /// Asks for a recovery code, and types wrong ones until the server weighs no more.
    Attempt Guess(const QByteArray& network, const QString& device, const QString& number)
    {
        ResponseStruct reply = Send(network, device, AskBySms, Json::Write(number));
        Attempt attempt;
        // An accepted ask or a weighed wrong code keeps the loop going; any other failure ends it.
        // If the ask itself is refused, the loop never runs, and the attempt has zero weighed and
        // the refusal of the ask.
        while (!reply.IsFailure() || reply.error == WrongCode) {
            reply = Send(network, device, RecoverBySms, Proof(number, Wrong));
            attempt.weighed += reply.error == WrongCode;
        }
        attempt.refusal = reply.error;
        return attempt;
    }

    bool Recovers(const QByteArray& network, const QString& device, const QString& number)
    {
        // The order matters: the second half runs only if a code was sent, so LastCode reads the
        // code of this ask and not an older one.
        return Send(network, device, AskBySms, Json::Write(number)).data == Done &&
               Send(network, device, RecoverBySms, Proof(number, LastCode(server))).data == Done;
    }

    // Counts the lines of the outbox, one for each code. Tests compare it with a count taken after
    // their setup, so the codes sent by Hold do not weigh in.
    int Sent() { return Files::Read(OutboxPath(server)).count('\n'); }

    /// Asks from that network, on a new device each time, for recovery by numbers that nobody holds, each counted as a
    /// code, until a quota refuses: the refusal.
    QString AskForNobodysNumbers(const QByteArray& network)
    {
        // The counter outlives the call, so a later call does not repeat devices or numbers that
        // were already counted. Returning skips the increment, so the next call starts with the
        // device and number that were refused last.
        for (;; ++_asked) {
            const QString device = "asker-" + QString::number(_asked);
            const QString answer = Send(network, device, AskBySms, Json::Write(Number(UnheldNumbers + _asked))).error;
            // Any other answer ends the loop, whichever quota gave it. Callers must check that it
            // is the refusal they meant to reach.
            if (answer != NoSuchAccount)
                return answer;
        }
    }

    // Declared before the process, which is given its data folder and therefore has to be
    // constructed after it and destroyed before it.
    TestServer server;
    ServerProcess process{server.DataFolder()};

private:
    /// The numbers from here on are nobody's.
    static constexpr int UnheldNumbers = 5'000'000;
    int _asked = 0;
};

TEST_F(Guessing, StrangersOnTenNetworksHaveAHundredWrongCodesWeighedAtANumberInThirtyDaysAndItsHolderStillGetsIn)
{
    constexpr int Networks = 10;
    constexpr TimeSpan Step = TimeSpan::Hours(6);
    // 120 steps of six hours are 720 hours, exactly thirty days.
    constexpr int StepsInThirtyDays = 120;
    Hold(Home, "owner", OwnersNumber);
    const int sentBefore = Sent();

    int weighed = 0;
    QStringList refusals;
    for (int step = 0; step < StepsInThirtyDays; ++step) {
        // A restart on day 15 shows that the counts are kept in the data folder and not just in
        // the process's memory.
        if (step == StepsInThirtyDays / 2) {
            process.Stop();
            process.Start();
        }
        for (int network = 0; network < Networks; ++network) {
            const QByteArray address = "203.0.113." + QByteArray::number(network);
            // The ten addresses come back at each step but the device is always new, so a quota by
            // device cannot be what stops the guesses.
            const Attempt attempt = Guess(address, QString("stranger-%1-%2").arg(step).arg(network), OwnersNumber);
            weighed += attempt.weighed;
            // The third round comes at hour 12, when the first round's guesses have thirty days
            // less twelve hours to run: the 29 days and 12 hours expected below.
            refusals << attempt.refusal;
        }
        server.AdvanceClock(Step);
    }
    EXPECT_EQ(weighed, MostWeighed);
    EXPECT_EQ(Sent() - sentBefore, MostWeighed / TriesForEachCode) << "no code for guesses that may not be typed";
    // Two rounds of ten codes, six hours apart, were weighed; the third round was told when the first leaves.
    EXPECT_THAT(refusals, testing::Contains("کد تایید این شماره تلفن در ۳۰ روز گذشته بارها اشتباه وارد شده است. "
                                            "لطفاً ۲۹ روز ۱۲ ساعت دیگر دوباره تلاش کنید."));
    EXPECT_TRUE(Recovers(Home, "owner", OwnersNumber)) << "its holder on his own device";

    // The clock moved after the last step too, so it is now thirty days since the first round and
    // its guesses no longer count. That frees room for one code's five tries.
    const Attempt after = Guess("203.0.113.1", "stranger-after", OwnersNumber);
    EXPECT_EQ(after.weighed, TriesForEachCode) << "once the first round's guesses are thirty days old";
}

TEST_F(Guessing, ALostPhoneThatTheAccountWasMovedFromKeepsItsCodesAndIsWeighedAHundredWrongOnesADay)
{
    constexpr int HoursInADay = 24;
    Hold(Home, "lost-phone", OwnersNumber);
    // Recovering on the new phone moves the account, which makes the first device a former one.
    ASSERT_TRUE(Recovers("192.0.2.20", "new-phone", OwnersNumber));

    int weighed = 0;
    // Three tries an hour come to 72 in the day. At five guesses each they could weigh 360, so a
    // total of 100 shows the daily ceiling at work.
    for (int hour = 0; hour < HoursInADay; ++hour) {
        for (int code = 0; code < 3; ++code)
            weighed += Guess(Home, "lost-phone", OwnersNumber).weighed;
        server.AdvanceClock(TimeSpan::Hours(1));
    }
    EXPECT_EQ(weighed, MostWeighed);
    EXPECT_TRUE(Recovers("192.0.2.20", "new-phone", OwnersNumber)) << "what the lost phone guessed bars no other";
}

/// How a stranger spreads his guesses over many numbers in a day: from one network on new devices, or from one device
/// on new networks.
struct Spread {
    const char* name;
    bool isOneNetwork;
    // The refusal that must turn up among the answers. It tells which quota stopped the stranger,
    // the network's or the device's.
    const char* refusal;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes
    // of the struct.
    friend void PrintTo(const Spread& spread, std::ostream* out) { *out << spread.name; }
};

// Guessing is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GuessingAtForty : public Guessing, public testing::WithParamInterface<Spread> {
protected:
    static constexpr int Numbers = 40;
    const QByteArray network = "198.51.100.9";

    /// One try at each number, from the spread's network or device.
    int Round(int hour, QStringList& refusals)
    {
        int weighed = 0;
        for (int number = 0; number < Numbers; ++number) {
            // One side stays fixed while the other is new for each guess. For hour 2 and number 5
            // the index is 2 * 40 + 5 = 85, hexadecimal 55, which gives 2001:db8:55::1. Each index
            // is another /48, so no two guesses share a site.
            const bool isOneNetwork = GetParam().isOneNetwork;
            const QByteArray from =
                isOneNetwork ? network : "2001:db8:" + QByteArray::number(hour * Numbers + number, 16) + "::1";
            const QString device = isOneNetwork ? QString("guesser-%1-%2").arg(hour).arg(number) : "guesser";
            const Attempt attempt = Guess(from, device, Number(number));
            weighed += attempt.weighed;
            refusals << attempt.refusal;
        }
        return weighed;
    }
};

TEST_P(GuessingAtForty, AStrangerHasAHundredWrongCodesWeighedADayOverAllNumbersAndTheirHoldersStillGetIn)
{
    constexpr int HoursInADay = 24;
    // The first number's holder shares the stranger's network.
    Hold(network, "neighbour", Number(0));
    // The other holders each register from an address of their own, which leaves the stranger's
    // network with nothing but the first holder's code.
    for (int number = 1; number < Numbers; ++number)
        Hold("192.0.2." + QByteArray::number(number), "holder-" + QString::number(number), Number(number));
    const int sentBefore = Sent();

    int weighed = 0;
    QStringList refusals;
    for (int hour = 0; hour < HoursInADay; ++hour) {
        weighed += Round(hour, refusals);
        server.AdvanceClock(TimeSpan::Hours(1));
    }
    EXPECT_EQ(weighed, MostWeighed);
    EXPECT_EQ(Sent() - sentBefore, MostWeighed / TriesForEachCode);
    EXPECT_THAT(refusals, testing::Contains(GetParam().refusal));
    EXPECT_TRUE(Recovers(network, "neighbour", Number(0))) << "a holder on his own device in the stranger's network";
    EXPECT_TRUE(Recovers("192.0.2.77", "new-phone", Number(1))) << "a holder on a new phone elsewhere";

    // The hour passed is 24, one past the loop's last, so the devices or addresses are new again.
    // The first hour's guesses are now a day old and have made room.
    EXPECT_GT(Round(HoursInADay, refusals), 0) << "a day after the first guesses";
}

// The empty first argument leaves the test names without a prefix. The names taken from the
// spreads must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , GuessingAtForty,
    testing::Values(
        Spread{"FromOneNetwork", true,
               "از این شبکه در یک روز گذشته کدهای تایید اشتباه بسیاری وارد شده است. لطفاً ۱ روز دیگر دوباره تلاش کنید."},
        Spread{
            "FromOneDevice", false,
            "از این دستگاه در یک روز گذشته کدهای تایید اشتباه بسیاری وارد شده است. لطفاً ۲۰ ساعت دیگر دوباره تلاش کنید."}),
    [](const testing::TestParamInfo<Spread>& spread) { return spread.param.name; });

TEST_F(Guessing, AsksThatTellWhetherADetailIsHeldAreCountedAsCodesAndSendNone)
{
    constexpr auto TooManyCodes =
        "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
    constexpr int Asks = 40;
    constexpr int MostFromAnAddress = 30;
    Hold(Home, "owner", OwnersNumber);
    ASSERT_EQ(Send(Home, "owner", "RequestToChangeEmail", Json::Write(QString("owner@example.org"))).data, Done);
    // Taken after the setup, whose codes must not count against the asks below.
    const int sentBefore = Sent();

    // Recovery for numbers that nobody holds, each from a new device of one address.
    QStringList answers;
    for (int ask = 0; ask < Asks; ++ask) {
        answers << Send("203.0.113.50", "prober-" + QString::number(ask), AskBySms, Json::Write(Number(ask))).error;
    }
    // Of the 40 asks, 30 learn that the number has no account and the last ten learn nothing,
    // although no code was sent for any of them.
    EXPECT_EQ(answers.count(NoSuchAccount), MostFromAnAddress);
    EXPECT_EQ(answers.last(), TooManyFromNetwork);
    // Once the address has spent its share, a held number gets the same answer as one that nobody
    // holds, so the refusal gives nothing away.
    EXPECT_EQ(Send("203.0.113.50", "prober-last", AskBySms, Json::Write(OwnersNumber)).error, TooManyFromNetwork)
        << "a held number alike";

    // Registering what another account holds, on a device of each's own.
    const struct {
        const char* request;
        QString held;
        QString taken;
    } registrations[] = {
        {"RequestToSendSMS", OwnersNumber, "این شماره تلفن روی اکانت دیگری ثبت شده است."},
        {"RequestToChangeEmail", "owner@example.org", "این ایمیل روی اکانت دیگری ثبت شده است."},
    };
    for (const auto& [request, held, taken] : registrations) {
        const QString device = QString("squatter-") + request;
        ASSERT_EQ(Send("203.0.113.51", device, "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
        QStringList refusals;
        // The first three asks are told that the detail is taken, and the fourth meets the limit
        // on codes. Each request has its own device, so one does not use up the other's share.
        for (int ask = 0; ask < 4; ++ask)
            refusals << Send("203.0.113.51", device, request, Json::Write(held)).error;
        EXPECT_EQ(refusals, QStringList({taken, taken, taken, TooManyCodes})) << request;
    }
    // None of the asks above may have sent a code, even though they were counted as such.
    EXPECT_EQ(Sent(), sentBefore);
}

TEST_F(Guessing, ARefusedAskTakesAsLongForAHeldNumberAsForOneThatNobodyHoldsStraightAndThroughTheProxy)
{
    using Clock = std::chrono::steady_clock;
    // Pairs for each route, so the test makes 800 requests straight and 800 through the proxy.
    constexpr int Pairs = 400;
    /// Near one half for equal work; the server that read the holder's account first was slower in nine pairs of ten.
    constexpr double MostSlowerForHeld = 0.75;
    constexpr int SiteAddresses = 10;
    Hold(Home, "owner", OwnersNumber);
    // A /48 that has had its share of codes, from ten of its /64s; every later ask from it is refused.
    for (int address = 0; address < SiteAddresses; ++address)
        ASSERT_EQ(AskForNobodysNumbers("2001:db8:60:" + QByteArray::number(address) + "::1"), TooManyFromNetwork);
    ProxyProcess proxy;
    proxy.Start(process.Address(), ProxyProcess::Clients::Claimed);

    const struct {
        const char* route;
        QUrl address;
        bool isThroughProxy;
    } routes[] = {{"straight", QUrl(process.Address()), false}, {"through the proxy", QUrl(proxy.Address()), true}};
    // Not reset between the routes, so the second route does not reuse the addresses of the first.
    // Offset by the ten used above, they run from a to 329 in hexadecimal.
    int pair = 0;
    for (const auto& [route, address, isThroughProxy] : routes) {
        int heldSlower = 0;
        for (int each = 0; each < Pairs; ++each, ++pair) {
            // Another /64 of the site for each pair, which the proxy counts as another client.
            const QByteArray client = "2001:db8:60:" + QByteArray::number(SiteAddresses + pair, 16) + "::1";
            const RawHttp::Origin origin =
                isThroughProxy ? RawHttp::Origin{.client = client} : RawHttp::Origin{.forwardedFor = client};
            // Times the whole exchange and also checks that the answer is the network's refusal,
            // since a different answer would mean that different work was timed.
            const auto timeAsk = [&](const QString& number) {
                const auto start = Clock::now();
                const ResponseStruct reply = Send(address, origin, "prober", AskBySms, Json::Write(number));
                EXPECT_EQ(reply.error, TooManyFromNetwork) << number.toStdString() << " " << route;
                return Clock::now() - start;
            };
            // Each goes first in half of the pairs.
            const bool isHeldFirst = each % 2 == 0;
            // Alternating the order cancels what the first request of a pair pays for the second,
            // such as a cold cache.
            const auto first = timeAsk(isHeldFirst ? OwnersNumber : Number(each));
            const auto second = timeAsk(isHeldFirst ? Number(each) : OwnersNumber);
            // Only a strictly longer time counts, so a tie is not held against the held number.
            heldSlower += isHeldFirst ? first > second : second > first;
        }
        const double share = double(heldSlower) / Pairs;
        std::cout << "A held number's refusal was the slower in " << heldSlower << " of " << Pairs << " pairs " << route
                  << "\n";
        // With 400 pairs the test fails once the held number is the slower in 300 or more.
        EXPECT_LT(share, MostSlowerForHeld) << route;
    }
}

/// Where strangers ask for codes beside a holder who asks from his own device.
struct Neighbourhood {
    const char* name;
    QByteArray home;
    /// The strangers' addresses, each of which asks its address's share.
    std::vector<QByteArray> strangers;

    friend void PrintTo(const Neighbourhood& neighbourhood, std::ostream* out) { *out << neighbourhood.name; }
};

class GuessingBesideAHolder : public Guessing, public testing::WithParamInterface<Neighbourhood> {};

TEST_P(GuessingBesideAHolder, StrangersWhoSpendTheSharesOfHisAddressOrNetworkBarOnlyThemselves)
{
    const Neighbourhood& place = GetParam();
    Hold(place.home, "owner", OwnersNumber);
    // In the second place the strangers sit in ten other /64s of the holder's /48, so his own
    // address still has its share while the wider network has none.
    for (const QByteArray& stranger : place.strangers)
        ASSERT_EQ(AskForNobodysNumbers(stranger), TooManyFromNetwork);
    // The same address and number as the holder's, from a device that the account does not know.
    // The refusal here and the code sent below differ only by the device.
    EXPECT_EQ(Send(place.home, "newcomer", AskBySms, Json::Write(OwnersNumber)).error, TooManyFromNetwork)
        << "a stranger at the holder's address";

    const int sentBefore = Sent();
    EXPECT_TRUE(Recovers(place.home, "owner", OwnersNumber)) << "the holder on his own device";
    EXPECT_EQ(Send(place.home, "owner", AskBySms, Json::Write(OwnersNumber)).data, Done) << "and again";
    // One code for the recovery and one for the ask after it.
    EXPECT_EQ(Sent(), sentBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(, GuessingBesideAHolder,
                         testing::Values(Neighbourhood{"AtHisAddress", "192.0.2.10", {"192.0.2.10"}},
                                         Neighbourhood{"InHisSite",
                                                       "2001:db8:5:1::1",
                                                       {"2001:db8:5:2::1", "2001:db8:5:3::1", "2001:db8:5:4::1",
                                                        "2001:db8:5:5::1", "2001:db8:5:6::1", "2001:db8:5:7::1",
                                                        "2001:db8:5:8::1", "2001:db8:5:9::1", "2001:db8:5:a::1",
                                                        "2001:db8:5:b::1"}}),
                         [](const testing::TestParamInfo<Neighbourhood>& place) { return place.param.name; });

TEST_F(Guessing, ALostPhoneThatTheAccountWasMovedFromAsksAgainstItsOwnShareAndLeavesTheNewOneItsCodes)
{
    constexpr int ForEachNumber = 3;
    // Just over an hour, so the code that Hold sent no longer counts against the lost phone's
    // share.
    constexpr TimeSpan AfterTheHour = TimeSpan::Minutes(61);
    Hold(Home, "lost-phone", OwnersNumber);
    server.AdvanceClock(AfterTheHour);
    ASSERT_TRUE(Recovers("192.0.2.20", "new-phone", OwnersNumber));

    int fromLostPhone = 0;
    // Runs from 0 to 3, four asks, one more than the limit, so the count shows that the last was
    // refused.
    for (int ask = 0; ask <= ForEachNumber; ++ask)
        fromLostPhone += Send(Home, "lost-phone", AskBySms, Json::Write(OwnersNumber)).data == Done;
    EXPECT_EQ(fromLostPhone, ForEachNumber);
    int fromNewPhone = 0;
    for (int ask = 0; ask <= ForEachNumber; ++ask)
        fromNewPhone += Send("192.0.2.20", "new-phone", AskBySms, Json::Write(OwnersNumber)).data == Done;
    // The recovery above already took one of the new phone's three codes in this hour, which
    // leaves two.
    EXPECT_EQ(fromNewPhone, ForEachNumber - 1) << "beside the code that it recovered with";
    // The last code sent went to the new phone. It still works after the refused ask that followed
    // it.
    EXPECT_EQ(Send("192.0.2.20", "new-phone", RecoverBySms, Proof(OwnersNumber, LastCode(server))).data, Done);
}

TEST_F(Guessing, ADataFolderFromBeforeProofAndFormerDevicesWereKeptApartKeepsItsHoldersAndTheirDevices)
{
    constexpr auto Mail = "mailer@example.org";
    Hold(Home, "lost-phone", OwnersNumber);
    ASSERT_TRUE(Recovers("192.0.2.20", "new-phone", OwnersNumber));
    ASSERT_EQ(Send(Home, "mailer", "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
    ASSERT_EQ(Send(Home, "mailer", "RequestToChangeEmail", Json::Write(QString(Mail))).data, Done);
    // The process is stopped before the tables are changed under it, and starting it again must
    // bring the older layout up to date.
    process.Stop();
    server.Transact([](Call& call) {
        call.store.ExecuteScript(R"(
            DROP TABLE former_devices;
            ALTER TABLE contacts DROP COLUMN proven;
            ALTER TABLE wrong_guesses DROP COLUMN purpose;
        )");
    });
    process.Start();

    // Spends the share of the network that both devices use, so from here only a device known to
    // belong to a proven holder is still sent a code.
    ASSERT_EQ(AskForNobodysNumbers(Home), TooManyFromNetwork);
    EXPECT_EQ(Send(Home, "lost-phone", AskBySms, Json::Write(OwnersNumber)).data, Done)
        << "the proven holder's former device, which his record named";
    // Being told that the code is wrong, and not that there is no account or no code, shows that
    // the former device's guess was weighed.
    EXPECT_EQ(Send(Home, "lost-phone", RecoverBySms, Proof(OwnersNumber, Wrong)).error, WrongCode);
    EXPECT_EQ(Send(Home, "mailer", AskByEmail, Json::Write(QString(Mail))).error, TooManyFromNetwork)
        << "an address registered without a code";
}

TEST_F(Guessing, TheReserveKeepsTheCodesOfProvenHoldersAndNoneForAnAddressHeldWithoutProof)
{
    constexpr int StrangersAddresses = 30;
    constexpr int MailAddresses = 4;
    constexpr int MailersEach = 10;
    constexpr int CodesEach = 3;
    const auto mail = [](const QString& who) { return Json::Write(who + "@example.org"); };
    // The device's name doubles as the name in its mail address. The address is registered here
    // but not proven, as no code is typed back.
    const auto join = [&](const QByteArray& network, const QString& device) {
        ASSERT_EQ(Send(network, device, "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
        ASSERT_EQ(Send(network, device, "RequestToChangeEmail", mail(device)).data, Done);
    };
    Hold(Home, "owner", OwnersNumber);
    // An address becomes proven when a code sent to it is typed back.
    join("192.0.2.30", "prover");
    ASSERT_EQ(Send("192.0.2.30", "prover", AskByEmail, mail("prover")).data, Done);
    ASSERT_EQ(Send("192.0.2.30", "prover", RecoverByEmail, Proof("prover@example.org", LastCode(server))).data, Done);
    for (int address = 0; address < MailAddresses; ++address) {
        for (int mailer = 0; mailer < MailersEach; ++mailer)
            join("198.51.100." + QByteArray::number(address), QString("mailer-%1-%2").arg(address).arg(mailer));
    }

    // Strangers spend the hour's budget, less the reserve, on numbers that nobody holds.
    QString spent;
    // Each call overwrites the last answer, and only the final one is checked. It must be the
    // server's budget and not the network's quota, or the reserve would not be what the rest of
    // the test meets.
    for (int address = 0; address < StrangersAddresses; ++address)
        spent = AskForNobodysNumbers("203.0.113." + QByteArray::number(100 + address));
    ASSERT_EQ(spent, BudgetSpent);
    const int sentBefore = Sent();
    QStringList refusals;
    for (int address = 0; address < MailAddresses; ++address) {
        for (int mailer = 0; mailer < MailersEach; ++mailer) {
            const QString device = QString("mailer-%1-%2").arg(address).arg(mailer);
            for (int code = 0; code < CodesEach; ++code)
                refusals << Send("198.51.100." + QByteArray::number(address), device, AskByEmail, mail(device)).error;
        }
    }
    // Four addresses with ten devices asking three times each make 120 asks, and every one must
    // meet the spent budget.
    EXPECT_EQ(refusals.count(BudgetSpent), MailAddresses * MailersEach * CodesEach)
        << "holders of addresses that they never proved, on their own devices";
    EXPECT_TRUE(Recovers(Home, "owner", OwnersNumber)) << "a number's holder on his own device";
    EXPECT_EQ(Send("192.0.2.30", "prover", AskByEmail, mail("prover")).data, Done) << "a proven address's holder";
    // One code for the owner's recovery and one for the proven address; the 120 refused asks sent
    // none.
    EXPECT_EQ(Sent(), sentBefore + 2);
}

TEST_F(Guessing, AStrangerWhoSpendsHisNetworksGuessesOfTheDayBarsNoNeighbourWhoRegistersANumberNobodyHolds)
{
    constexpr int HeldNumbers = 8;
    constexpr int ForEachNumber = 3;
    constexpr auto FromNetworkInADay =
        "از این شبکه در یک روز گذشته کدهای تایید اشتباه بسیاری وارد شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
    const QByteArray carrier = "198.51.100.9";
    for (int number = 0; number < HeldNumbers; ++number)
        Hold("192.0.2." + QByteArray::number(number), "holder-" + QString::number(number), Number(number));

    // Three codes for each number, each from a device of its own, and wrong guesses that are weighed against all three.
    const QString ceiling = QString(FromNetworkInADay).arg("۱ روز");
    int requests = 0;
    QString refusal;
    const auto send = [&](const QString& device, const QString& uri, const QString& data) {
        ++requests;
        return Send(carrier, device, uri, data).error;
    };
    // Each loop stops as soon as the daily ceiling is met, so no request is counted after it. Any
    // other refusal only ends the guesses at this number and moves on to the next.
    for (int number = 0; number < HeldNumbers && refusal != ceiling; ++number) {
        const QString device = "stranger-" + QString::number(number);
        for (int code = 0; code < ForEachNumber && refusal != ceiling; ++code)
            refusal = send(device, AskBySms, Json::Write(Number(number)));
        while (refusal != ceiling &&
               (refusal = send(device, RecoverBySms, Proof(Number(number), Wrong))) == WrongCode) {
        }
    }
    EXPECT_EQ(refusal, ceiling);
    // Counts the asks and the refused requests as well as the weighed guesses, so a change to any
    // of these quotas shifts the number.
    EXPECT_EQ(requests, 62) << "as the server's notes count them";

    // A newcomer there registers a number of his own, mistyping its code once.
    const QString newcomers = Number(HeldNumbers);
    ASSERT_EQ(Send(carrier, "newcomer", "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
    EXPECT_EQ(Send(carrier, "newcomer", "RequestToSendSMS", Json::Write(newcomers)).data, Done);
    // The network's guesses are spent, yet this mistake is weighed as a wrong code and the right
    // one still works, because the newcomer is registering and not recovering.
    EXPECT_EQ(Send(carrier, "newcomer", "RequestToVerifyPhoneNumber", Proof(newcomers, Wrong)).error, WrongCode);
    EXPECT_EQ(Send(carrier, "newcomer", "RequestToVerifyPhoneNumber", Proof(newcomers, LastCode(server))).data, Done);

    // A neighbour's new phone is not sent a recovery code until the stranger's first guesses are a day old.
    server.AdvanceClock(TimeSpan::Hours(23));
    EXPECT_EQ(Send(carrier, "new-phone", AskBySms, Json::Write(Number(0))).error,
              QString(FromNetworkInADay).arg("۱ ساعت"));
    // The full day is reached here: 23 hours left one to wait, as the refusal said, and after this
    // one the same device gets its code.
    server.AdvanceClock(TimeSpan::Hours(1));
    EXPECT_TRUE(Recovers(carrier, "new-phone", Number(0)));
}

} // namespace
