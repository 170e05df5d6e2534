#pragma once

#include "core/config/GameConfig.h"
#include "engine/json/Json.h"
#include "server/content/Placeholders.h"

/// The built content as the server gives it out. Every failure is an Error that names the file.
class Content {
public:
    /// `publicAddress` is where players reach the server, for the pictures that the configuration gives by address.
    Content(QString folder, const QString& publicAddress);

    /// The configuration as it stands at that moment. It changes at midnight in Iran, if at all.
    const GameConfig& ConfigAt(DateTime now);

    /// The configuration of that day, as `ConfigAt` gave it then: the day's own, or the day before it, which games
    /// that started then still hold. Nothing for another day.
    const GameConfig* ConfigOfDay(int day) const;

    /// The day in Iran that a configuration belongs to.
    static int DayOf(DateTime moment);

    /// True once after each time that `ConfigAt` has read the configuration anew.
    bool TakeFreshConfig() { return std::exchange(_isFresh, false); }

    /// content/server/<name>.json, which is never sent to the game.
    template <class T>
    T ServerFile(const QString& name, DateTime now)
    {
        const QString path = "server/" + name + ".json";
        try {
            return Json::From<T>(ReadFile(path, now));
        } catch (const JsonError& error) {
            throw Error(path + ": " + error.Message());
        }
    }

private:
    JsonValue ReadFile(const QString& path, DateTime now) const;
    JsonValue ReadSection(const QString& section, DateTime now) const;

    QString _folder;
    OrderedMap<QString> _values;
    GameConfig _config;
    int _configDay = -1;
    GameConfig _previousConfig;
    int _previousDay = -1;
    bool _isFresh = false;
};
