/*
 * Tests how e-mail addresses and phone numbers are tied to accounts, and how a code sent to one of
 * them moves its account to another device. The tests change the device, address and clock of one
 * TestServer to act as other people at other times. The usual path is a request for a code,
 * LastCode to read it from the outbox, and a second request that proves it.
 */
#include "core/config/GameValues.h"
#include "net/records/CodeProof.h"
#include "support/Outbox.h"

#include <QFileInfo>

namespace {

const QString Phone = "09121234567";
const QString Email = "arash@example.org";
constexpr auto AskByEmail = "RequestToRecoveryAccountAndSendEmail";
constexpr auto RecoverByEmail = "RequestToRecoveryAccountByVerifyEmail";

/// The device "first" has an account with `Email`, and the server is spoken to as the device "second".
struct ContactHandlers : testing::Test {
    TestServer server;

    ContactHandlers()
    {
        server.device = "first";
        server.Register("First");
        Accepts("RequestToChangeEmail", Email);
        server.device = "second";
    }

    bool Accepts(const QString& request, const QString& text)
    {
        return server.Send(request, Json::Write(text)).data == Done;
    }

    bool Accepts(const QString& request, const QString& contact, const QString& code)
    {
        return server.Send(request, CodeProof{.value = {contact, code}}).data == Done;
    }

    bool RecoversWithNewCode(const QString& email)
    {
        // The order matters: the request is sent first and the code is read after it, so an older
        // code is not used. A refused request ends the attempt there.
        return Accepts(AskByEmail, email) && Accepts(RecoverByEmail, email, LastCode(server));
    }
};

TEST_F(ContactHandlers, ADetailBelongsToOneAccountHoweverItIsSpelt)
{
    server.Register();
    // The fixture's account has this address in small letters, so letter case must be ignored when
    // the holder is looked up.
    EXPECT_FALSE(Accepts("RequestToChangeEmail", "Arash@Example.org"));
    // Persian digits with spaces around them are brought to the plain form, under which the code
    // is proved and the number stored.
    ASSERT_TRUE(Accepts("RequestToSendSMS", " ۰۹۱۲۱۲۳۴۵۶۷ "));
    ASSERT_TRUE(Accepts("RequestToVerifyPhoneNumber", Phone, LastCode(server)));
    EXPECT_EQ(server.Stored().profile->phoneNumber, Phone);
    // The outbox holds codes that can move accounts, so group and others must not be able to read
    // it.
    EXPECT_EQ(QFileInfo(OutboxPath(server)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    server.device = "first";
    EXPECT_FALSE(Accepts("RequestToSendSMS", Phone));
}

TEST_F(ContactHandlers, AnotherChangeIsChargedOnceAndFreesTheFormerAddress)
{
    server.device = "first";
    const int gems = server.Stored().res->gem;
    // The address that the account already has is accepted again, while a different one is refused
    // until the change has been opened.
    EXPECT_TRUE(Accepts("RequestToChangeEmail", Email));
    EXPECT_FALSE(Accepts("RequestToChangeEmail", "new@example.org"));

    server.Send("RequestToOpenChangeEmail");
    EXPECT_EQ(server.Ask<ResourceCollection>("RequestToOpenChangeEmail").gem,
              gems - GameValues::Get().reOpenChangeProfileDataCost);
    EXPECT_TRUE(Accepts("RequestToChangeEmail", "new@example.org"));
    EXPECT_FALSE(Accepts("RequestToChangeEmail", "third@example.org"));
    EXPECT_FALSE(Accepts(AskByEmail, Email));
}

TEST_F(ContactHandlers, ACodeWorksOnlyOnItsDeviceInTimeAndOnce)
{
    ASSERT_TRUE(Accepts(AskByEmail, Email));
    server.device = "third";
    // Nothing was sent meanwhile, so this is still the code of "second", and the device alone
    // makes it fail. Six minutes later it fails on the right device too.
    EXPECT_FALSE(Accepts(RecoverByEmail, Email, LastCode(server)));
    server.device = "second";
    server.AdvanceClock(TimeSpan::Minutes(6));
    EXPECT_FALSE(Accepts(RecoverByEmail, Email, LastCode(server)));

    ASSERT_TRUE(RecoversWithNewCode(Email));
    const QString used = LastCode(server);
    EXPECT_TRUE(Accepts(RecoverByEmail, Email, used)) << "the repeat after a lost reply";

    server.device = "first";
    // The account goes back to "first", after which the code that had moved it to "second" no
    // longer passes as a repeat.
    ASSERT_TRUE(RecoversWithNewCode(Email));
    server.device = "second";
    EXPECT_FALSE(Accepts(RecoverByEmail, Email, used));
}

TEST_F(ContactHandlers, GuessingIsCutOffForACodeARecipientAndASender)
{
    ASSERT_TRUE(Accepts(AskByEmail, Email));
    // Five wrong guesses end the code: the sixth try has the right one and is still refused.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_FALSE(Accepts(RecoverByEmail, Email, "000"));
    EXPECT_FALSE(Accepts(RecoverByEmail, Email, LastCode(server)));

    // One code was already sent to this address above, so two more pass and the rest fail, though
    // each request comes from a new device.
    for (int sent = 1; sent < 7; ++sent) {
        server.device = "guesser" + QString::number(sent);
        EXPECT_EQ(Accepts(AskByEmail, Email), sent < 3);
    }
    server.AdvanceClock(TimeSpan::Minutes(61));
    EXPECT_TRUE(RecoversWithNewCode(Email));

    server.device = "sender";
    server.Register();
    // The number is new each time, so what refuses the sixth request is the limit on the sender.
    for (int number = 0; number < 6; ++number)
        EXPECT_EQ(Accepts("RequestToSendSMS", "0912000000" + QString::number(number)), number < 5) << number;
}

TEST_F(ContactHandlers, StrangersOnManyNetworksGetTenCodesForAnAddressInAllAndItsHolderStillGetsHis)
{
    constexpr int Networks = 5;
    constexpr int DevicesEach = 3;
    constexpr int MostInAll = 10;
    int sent = 0;
    // Each network asks three times, which is within its share. The sum stops them: 3 + 3 + 3 + 1
    // make ten, and the last five requests are refused.
    for (int network = 0; network < Networks; ++network) {
        server.address = "203.0.113." + QString::number(network);
        for (int device = 0; device < DevicesEach; ++device) {
            server.device = QString("stranger-%1-%2").arg(network).arg(device);
            sent += Accepts(AskByEmail, Email);
        }
    }
    EXPECT_EQ(sent, MostInAll);
    server.device = "first";
    EXPECT_TRUE(Accepts(AskByEmail, Email));
}

TEST_F(ContactHandlers, AnAddressIsSentThirtyCodesAnHourAndIsToldWhenItMayAskAgain)
{
    constexpr int Accounts = 8;
    constexpr int CodesEach = 5;
    constexpr int MostInAnHour = 30;
    int sent = 0;
    for (int account = 0; account < Accounts; ++account) {
        server.device = "new" + QString::number(account);
        server.Register();
        // A device may ask for five codes, so it takes several accounts to reach the address's
        // limit. The first six use up the 30.
        for (int code = 0; code < CodesEach; ++code)
            sent += Accepts("RequestToSendSMS", QString("0912%1").arg(account * CodesEach + code, 7, 10, QChar('0')));
    }
    EXPECT_EQ(sent, MostInAnHour);
    EXPECT_EQ(Files::Read(OutboxPath(server)).count('\n'), MostInAnHour);

    server.device = "fresh";
    // Twenty of the sixty minutes have passed, so the message must name the remaining 40. The 41
    // minutes added below make 61, just past the hour.
    server.AdvanceClock(TimeSpan::Minutes(20));
    EXPECT_EQ(server.Send(AskByEmail, Json::Write(Email)).error,
              "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً ۴۰ دقیقه دیگر دوباره تلاش کنید.");
    server.address = "198.51.100.7";
    EXPECT_TRUE(Accepts(AskByEmail, Email));
    server.address = "127.0.0.1";
    server.AdvanceClock(TimeSpan::Minutes(41));
    server.device = "fresher";
    EXPECT_TRUE(Accepts(AskByEmail, Email));
}

TEST_F(ContactHandlers, RecoveryMovesTheWholeAccountAndKeepsTheOneItReplaces)
{
    server.Register("Second");
    Accepts("RequestToChangeEmail", "other@example.org");

    ASSERT_TRUE(RecoversWithNewCode(Email));
    EXPECT_EQ(server.Stored().profile->nickname, "First");
    // The former device is remembered on the server alone, and owns nothing any more.
    EXPECT_EQ(server.Stored().user->lastDeviceId, "first");
    EXPECT_FALSE(server.Send("GetUserAccountV3").data.contains("\"first\""));

    server.device = "first";
    EXPECT_FALSE(server.Ask<GetUserAccountResponseV3>("GetUserAccountV3").user->isInitialized);
    // The replaced account kept its own address, and can be recovered onto the device that the
    // other account left.
    ASSERT_TRUE(RecoversWithNewCode("other@example.org"));
    EXPECT_EQ(server.Stored().profile->nickname, "Second");
}

TEST_F(ContactHandlers, NoAccountIsRecoveredOntoAnotherManagersPublicId)
{
    server.Register("Second");
    const QString taken = server.Stored().publicId;
    server.device = taken;
    EXPECT_FALSE(RecoversWithNewCode(Email));
    server.device = "first";
    EXPECT_EQ(server.Stored().profile->nickname, "First");
}

} // namespace
