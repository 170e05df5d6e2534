#include "server/Quotas.h"
#include "support/TestServer.h"

namespace {

/// Sets a server setting for as long as it lives.
struct Setting {
    QByteArray variable;

    Setting(const char* name, const QByteArray& value) : variable("VELQUARIN_" + QByteArray(name).toUpper())
    {
        qputenv(variable, value);
    }
    ~Setting() { qunsetenv(variable); }
};

TEST(Quotas, AreCountsAboveZeroAndLeaveNoNetworkTheWholeBudget)
{
    const std::pair<const char*, QByteArray> wrong[] = {
        {"codes_for_each_device", "0"},
        {"codes_for_each_number", "many"},
        {"codes_for_each_prefix", "1000"},
        {"codes_for_each_address", "100"}, // whose network's default is ten times as many
    };
    for (const auto& [name, value] : wrong) {
        const Setting setting(name, value);
        EXPECT_THROW(Quotas::FromSettings(), Error) << name << " = " << value.toStdString();
    }
    const Setting raised("codes_each_hour", " 5000 ");
    EXPECT_EQ(Quotas::FromSettings().codesEachHour, 5000);
}

TEST(Quotas, AnIPv6SiteMakesTenAddressesWorthOfAccounts)
{
    constexpr int Networks = 12;
    constexpr int ForEachAddress = 2;
    const Setting setting("accounts_for_each_address", QByteArray::number(ForEachAddress));
    TestServer server;
    int made = 0;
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
