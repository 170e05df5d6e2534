/*
 * Sends events through the analytics loggers and reads back, through `AnalyticsLog`, what each
 * desktop service wrote. The services write to files that stay on disk, so each test begins by
 * clearing them.
 */
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/starter/StarterManager.h"
#include "support/AnalyticsLog.h"

#include <QFile>

TEST(Analytics, EachServiceGetsTheParametersItCanTake)
{
    AnalyticsLog::Clear();
    DesignAnalytics::Initialize();
    PayloadAnalytics::Activate("key", false);

    // The typed service keeps the number and leaves out the boolean. The payload service gets
    // both, turned into strings inside one JSON text.
    AnalyticsLogger::LogEvent("mixed", {{"z", 3}, {"flag", true}});
    EXPECT_EQ(AnalyticsLog::LastParameters(), (QJsonObject{{"z", 3}}));
    EXPECT_EQ(AnalyticsLog::LastParameters("design"), (QJsonObject{{"z", 3}, {"flag", true}}));
    EXPECT_EQ(AnalyticsLog::LastParameters("payload")["payload"].toString(),
              R"({"items":[{"key":"z","value":"3"},{"key":"flag","value":"true"}]})");

    // An invalid QVariant still leaves an event in the design log but adds none to the payload
    // log.
    AnalyticsLogger::LogEvent("null", {{"nothing", QVariant()}});
    EXPECT_EQ(AnalyticsLog::Events("design"), (QStringList{"mixed", "null"}));
    EXPECT_EQ(AnalyticsLog::Events("payload"), QStringList{"mixed"});
}

TEST(Analytics, AFailingServiceDoesNotReachTheCaller)
{
    AnalyticsLog::Clear();
    // A plain file under the folder's name keeps the services from creating their folder, so
    // writing fails.
    const QString inTheWay = Platform::DataFolder() + "/analytics";
    Files::Write(inTheWay, "not a folder");

    EXPECT_NO_THROW(AnalyticsLogger::Task("PlayMatch"));
    // Clear() removes a folder but not a plain file, so this one would block the logs of later
    // tests.
    QFile::remove(inTheWay);
}

TEST(Analytics, TheFunnelSpeaksOnlyDuringOnboardingAndRepeatsNoFieldEvent)
{
    AnalyticsLog::Clear();
    StarterManager starter;
    StarterAnalyticsLogger logger;

    // This click comes before `OnStarter` is set and leaves no event. Of the next two, only the
    // first is written.
    logger.LogNameFieldClick();
    starter.OnStarter = true;
    logger.LogNameFieldClick();
    logger.LogNameFieldClick();
    logger.LogMainScreenOpen();
    logger.LogTeamSelected("Arsenal");

    EXPECT_EQ(AnalyticsLog::Events(), (QStringList{"name_field_click_04", "main_screen_open_13"}));
}
