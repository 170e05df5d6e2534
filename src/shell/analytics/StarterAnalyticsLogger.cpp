/*
 * Gates the onboarding events and forwards the others. Step and StepOnce ask StarterManager
 * whether onboarding is under way, while Log sends without asking.
 */
#include "shell/analytics/StarterAnalyticsLogger.h"

#include "shell/starter/StarterManager.h"

void StarterAnalyticsLogger::LogMainScreenOpen()
{
    if (!StarterManager::IsOnboarding())
        return;
    // Sent through Log, since the check above has already been made. The flag is cleared
    // afterwards, which closes the funnel with its last step.
    Log("main_screen_open_13");
    StarterManager::Ins().OnStarter = false;
}

void StarterAnalyticsLogger::LogTotalMatchPlayed(const QString& competitionType, const QString& subType, bool isWin,
                                                 bool isDraw)
{
    // A win takes precedence: the draw flag counts only when isWin is false, and with neither set
    // the result is "lost".
    const QString result = isWin ? "win" : isDraw ? "draw" : "lost";
    Log("total_match_played", {{"compitition_type", competitionType}, {"compitition_id", subType}, {"result", result}});
}

void StarterAnalyticsLogger::Log(const QString& event, const EventParameters& parameters)
{
    AnalyticsLogger::LogEvent(event, parameters);
}

void StarterAnalyticsLogger::Step(const QString& event, const EventParameters& parameters)
{
    if (StarterManager::IsOnboarding())
        Log(event, parameters);
}

void StarterAnalyticsLogger::StepOnce(const QString& event)
{
    if (!StarterManager::IsOnboarding() || _sentOnce.contains(event))
        return;
    Log(event);
    // Remembered only when really sent, so a call outside onboarding does not use up the event.
    _sentOnce.insert(event);
}
