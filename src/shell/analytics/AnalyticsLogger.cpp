/*
 * Passes one event to three services, each in the form it takes: filtered values, the parameters
 * as they are, or a JSON text. The named helpers below only build the event name and its
 * parameters and then go through LogEvent, so the filtering and the catching of errors happen in
 * one place.
 */
#include "shell/analytics/AnalyticsLogger.h"

#include "engine/base/Lists.h"
#include "engine/json/Json.h"

namespace {

// The payload holds a list of pairs, with each value as text, so numbers and strings share one
// shape.
struct KeyValue {
    QString key;
    QString value;
};

struct SerializationWrapper {
    std::vector<KeyValue> items;
};

BOOST_DESCRIBE_STRUCT(KeyValue, (), (key, value))
BOOST_DESCRIBE_STRUCT(SerializationWrapper, (), (items))

EventParameters TextsAndNumbers(const EventParameters& parameters)
{
    // Values of other types, such as a bool, are left out for the typed service only. The event
    // itself is still sent.
    constexpr std::array Accepted{QMetaType::QString, QMetaType::Int, QMetaType::LongLong, QMetaType::Float,
                                  QMetaType::Double};
    EventParameters kept;
    for (const auto& [name, value] : parameters) {
        if (Contains(Accepted, value.typeId()))
            kept[name] = value;
    }
    return kept;
}

QString Payload(const EventParameters& parameters)
{
    SerializationWrapper wrapper;
    for (const auto& [name, value] : parameters) {
        // Throwing here gives up the payload event. LogEvent catches it, after the two other
        // services have had their turn.
        if (value.isNull())
            throw Error("The parameter '" + name + "' has no value");
        // A day_number of 3, for example, becomes the pair day_number and "3".
        wrapper.items.push_back({name, value.toString()});
    }
    // An event without parameters gets an empty text instead of a wrapper with no items.
    return parameters.empty() ? QString() : Json::Write(wrapper);
}

} // namespace

void AnalyticsLogger::LogEvent(const QString& eventName, const EventParameters& parameters)
{
    // One try covers the three calls, which run in order, so an exception from one skips those
    // after it.
    try {
        TypedAnalytics::LogEvent(eventName, TextsAndNumbers(parameters));
        // The second and third services are called only once they are ready. Events before that
        // are not queued here.
        if (DesignAnalytics::IsInitialized())
            DesignAnalytics::NewDesignEvent(eventName, parameters);
        if (PayloadAnalytics::IsActivated())
            PayloadAnalytics::ReportEvent(eventName, Payload(parameters));
    } catch (const std::exception&) {
        // A lost event must never disturb the game.
    }
}

void AnalyticsLogger::WatchAds(const QString& adType, const QString& status)
{
    LogEvent("watch_ad", {{"ad_type", adType}, {"status", status}});
}

void AnalyticsLogger::OpenPack(const QString& packId, const QString& cardType, const QString& priceType)
{
    LogEvent("open_pack", {{"pack_id", packId}, {"card_type", cardType}, {"price_type", priceType}});
}

void AnalyticsLogger::DailyReward(int dayIndex, const QString& rewardType, int amount)
{
    // The day and the amount stay integers here, so the typed service receives them as numbers.
    // Only Payload turns them into text.
    LogEvent("daily_reward", {{"day_number", dayIndex}, {"reward_type", rewardType}, {"reward_amount", amount}});
}

void AnalyticsLogger::Task(const QString& taskType)
{
    LogEvent("task_done", {{"type", taskType}});
}
