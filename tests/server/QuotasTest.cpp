/*
 * Checks how Quotas::FromSettings turns environment variables into limits and what happens when
 * those limits contradict each other. A Setting puts one variable into the environment of the test
 * process and takes it out when it is destroyed, so a case must keep its object alive while the
 * limits are read. Some cases call FromSettings directly. Others start a ServerProcess, which must
 * refuse contradicting limits, or a TestServer, made after its Setting, which must apply the limit
 * to registrations.
 */
#include "server/Quotas.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

/// Sets a server setting for as long as it lives.
struct Setting {
    QByteArray variable;

    Setting(const char* name, const QByteArray& value) : variable("VELQUARIN_" + QByteArray(name).toUpper())
    {
        qputenv(variable, value);
    }
    // The variable is removed, not put back to a former value, so two Settings for one name must
    // not be alive together.
    ~Setting() { qunsetenv(variable); }
};

TEST(Quotas, AreCountsAboveZeroAndLeaveNoNetworkTheWholeBudget)
{
    const std::pair<const char*, QByteArray> wrong[] = {
        {"codes_for_each_device", "0"},
        {"codes_for_each_number", "many"},
        {"wrong_guesses_for_each_network", "-100"},
    };
    for (const auto& [name, value] : wrong) {
        const Setting setting(name, value);
        EXPECT_THROW(Quotas::FromSettings(), Error) << name << " = " << value.toStdString();
    }
    // The spaces around the number must be tolerated. The reserve is not set here and is expected
    // to be 500, a tenth of 5000.
    const Setting raised("codes_each_hour", " 5000 ");
    EXPECT_EQ(Quotas::FromSettings().codesEachHour, 5000);
    EXPECT_EQ(Quotas::FromSettings().codesReservedForHolders, 500);
}

TEST(Quotas, ThatContradictEachOtherAreRefusedNamingThoseThatWereSet)
{
    // A limit left at its default may take part in a contradiction, but the error must not name
    // it.
    const struct {
        std::vector<std::pair<const char*, QByteArray>> set;
        std::vector<const char*> named;
        std::vector<const char*> notNamed;
    } contradictions[] = {
        {{{"codes_for_each_number", "10"}}, {"codes_for_each_number = 10"}, {"codes_for_each_number_in_all"}},
        // Whose network's default is ten times as many, all that strangers may be sent.
        {{{"codes_for_each_address", "90"}},
         {"codes_for_each_address = 90"},
         {"codes_for_each_prefix", "codes_each_hour"}},
        {{{"codes_for_each_prefix", "900"}}, {"codes_for_each_prefix = 900"}, {"codes_each_hour"}},
        {{{"codes_each_hour", "300"}}, {"codes_each_hour = 300"}, {"codes_for_each_prefix", "reserved"}},
        {{{"codes_reserved_for_holders", "1000"}}, {"codes_reserved_for_holders = 1000"}, {"codes_each_hour"}},
        {{{"codes_for_each_address", "40"}, {"codes_for_each_prefix", "30"}},
         {"codes_for_each_address = 40", "codes_for_each_prefix = 30"},
         {}},
        {{{"accounts_for_each_prefix", "50"}}, {"accounts_for_each_prefix = 50"}, {"accounts_for_each_address"}},
    };
    for (const auto& [set, named, notNamed] : contradictions) {
        // Held by pointer, because a Setting copied when the vector grows would unset its variable
        // as the old copy is destroyed.
        std::vector<std::unique_ptr<Setting>> settings;
        for (const auto& [name, value] : set)
            settings.push_back(std::make_unique<Setting>(name, value));
        try {
            Quotas::FromSettings();
            ADD_FAILURE() << set.front().first << " was taken";
        } catch (const Error& error) {
            for (const char* name : named)
                EXPECT_THAT(error.what(), testing::HasSubstr(name));
            for (const char* name : notNamed)
                EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr(name)));
        }
    }

    QTemporaryDir folder;
    ServerProcess process(folder.path());
    process.SetSetting("codes_for_each_address", "90");
    EXPECT_THAT([&] { process.Start(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                              "contradict each other: codes_for_each_address = 90")));
}

TEST(Quotas, AnIPv6SiteMakesTenAddressesWorthOfAccounts)
{
    constexpr int Networks = 12;
    constexpr int ForEachAddress = 2;
    const Setting setting("accounts_for_each_address", QByteArray::number(ForEachAddress));
    TestServer server;
    int made = 0;
    // Each network is another /64 of one site and tries three registrations, of which its own
    // limit allows two. Twelve networks could so make 24 accounts, but the site as a whole must
    // stop at 20.
    for (int network = 0; network < Networks; ++network) {
        server.address = QString("2001:db8:7:%1::/64").arg(network, 0, 16);
        for (int account = 0; account <= ForEachAddress; ++account) {
            server.device = QString("device-%1-%2").arg(network).arg(account);
            made += server.Send("RegisterTeamV2", TestServer::NewClub()).data == "Done";
        }
    }
    EXPECT_EQ(made, 10 * ForEachAddress);
}

} // namespace
