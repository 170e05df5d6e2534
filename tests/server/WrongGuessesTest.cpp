#include "net/records/CodeProof.h"
#include "support/Outbox.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"

namespace {

constexpr auto AskBySms = "RequestToRecoveryAccountAndSendSMS";
constexpr auto RecoverBySms = "RequestToRecoveryAccountByVerifyPhoneNumber";
constexpr auto WrongCode = "کد تایید اشتباه وارد شده است";
/// No code is below 100000, so this one is always wrong.
constexpr auto Wrong = "000000";
constexpr int TriesForEachCode = 5;
constexpr int MostWeighed = 100;
const QByteArray Home = "192.0.2.10";
const QString OwnersNumber = "09351234567";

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
        const RawHttp::Origin origin{.forwardedFor = network};
        const ResponseStruct reply =
            RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope(uri, data, device), origin);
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
        ASSERT_EQ(Send(network, device, "RegisterTeamV2", Json::Write(TestServer::NewClub())).data, "Done");
        ASSERT_EQ(Send(network, device, "RequestToSendSMS", Json::Write(number)).data, Done);
        ASSERT_EQ(Send(network, device, "RequestToVerifyPhoneNumber", Proof(number, LastCode(server))).data, Done);
    }

    /// Asks for a recovery code, and types wrong ones until the server weighs no more.
    Attempt Guess(const QByteArray& network, const QString& device, const QString& number)
    {
        ResponseStruct reply = Send(network, device, AskBySms, Json::Write(number));
        Attempt attempt;
        while (!reply.IsFailure() || reply.error == WrongCode) {
            reply = Send(network, device, RecoverBySms, Proof(number, Wrong));
            attempt.weighed += reply.error == WrongCode;
        }
        attempt.refusal = reply.error;
        return attempt;
    }

    bool Recovers(const QByteArray& network, const QString& device, const QString& number)
    {
        return Send(network, device, AskBySms, Json::Write(number)).data == Done &&
               Send(network, device, RecoverBySms, Proof(number, LastCode(server))).data == Done;
    }

    int Sent() { return Files::Read(OutboxPath(server)).count('\n'); }

    TestServer server;
    ServerProcess process{server.DataFolder()};
};

TEST_F(Guessing, StrangersOnTenNetworksHaveAHundredWrongCodesWeighedAtANumberInThirtyDaysAndItsHolderStillGetsIn)
{
    constexpr int Networks = 10;
    constexpr TimeSpan Step = TimeSpan::Hours(6);
    constexpr int StepsInThirtyDays = 120;
    Hold(Home, "owner", OwnersNumber);
    const int sentBefore = Sent();

    int weighed = 0;
    QStringList refusals;
    for (int step = 0; step < StepsInThirtyDays; ++step) {
        if (step == StepsInThirtyDays / 2) {
            process.Stop();
            process.Start();
        }
        for (int network = 0; network < Networks; ++network) {
            const QByteArray address = "203.0.113." + QByteArray::number(network);
            const Attempt attempt = Guess(address, QString("stranger-%1-%2").arg(step).arg(network), OwnersNumber);
            weighed += attempt.weighed;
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

    const Attempt after = Guess("203.0.113.1", "stranger-after", OwnersNumber);
    EXPECT_EQ(after.weighed, TriesForEachCode) << "once the first round's guesses are thirty days old";
}

TEST_F(Guessing, ALostPhoneThatTheAccountWasMovedFromKeepsItsCodesAndIsWeighedAHundredWrongOnesADay)
{
    constexpr int HoursInADay = 24;
    Hold(Home, "lost-phone", OwnersNumber);
    ASSERT_TRUE(Recovers("192.0.2.20", "new-phone", OwnersNumber));

    int weighed = 0;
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
    const char* refusal;

    friend void PrintTo(const Spread& spread, std::ostream* out) { *out << spread.name; }
};

class GuessingAtForty : public Guessing, public testing::WithParamInterface<Spread> {
protected:
    static constexpr int Numbers = 40;
    const QByteArray network = "198.51.100.9";

    static QString Number(int index) { return QString("0912%1").arg(index, 7, 10, QChar('0')); }

    /// One try at each number, from the spread's network or device.
    int Round(int hour, QStringList& refusals)
    {
        int weighed = 0;
        for (int number = 0; number < Numbers; ++number) {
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

    EXPECT_GT(Round(HoursInADay, refusals), 0) << "a day after the first guesses";
}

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
    constexpr auto NoSuchAccount = "اکانتی با این مشخصات پیدا نشد.";
    constexpr auto TooManyFromNetwork =
        "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
    constexpr auto TooManyCodes =
        "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
    constexpr int Asks = 40;
    constexpr int MostFromAnAddress = 30;
    Hold(Home, "owner", OwnersNumber);
    ASSERT_EQ(Send(Home, "owner", "RequestToChangeEmail", Json::Write(QString("owner@example.org"))).data, Done);
    const int sentBefore = Sent();

    // Recovery for numbers that nobody holds, each from a new device of one address.
    QStringList answers;
    for (int ask = 0; ask < Asks; ++ask) {
        const QString number = QString("0912%1").arg(ask, 7, 10, QChar('0'));
        answers << Send("203.0.113.50", "prober-" + QString::number(ask), AskBySms, Json::Write(number)).error;
    }
    EXPECT_EQ(answers.count(NoSuchAccount), MostFromAnAddress);
    EXPECT_EQ(answers.last(), TooManyFromNetwork);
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
        for (int ask = 0; ask < 4; ++ask)
            refusals << Send("203.0.113.51", device, request, Json::Write(held)).error;
        EXPECT_EQ(refusals, QStringList({taken, taken, taken, TooManyCodes})) << request;
    }
    EXPECT_EQ(Sent(), sentBefore);
}

} // namespace
