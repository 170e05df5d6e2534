/*
 * Builds the game's configuration from a folder of JSON files, with placeholders filled for the
 * moment asked. ConfigAt rebuilds it when the day changes and keeps the day before beside it;
 * ConfigOfDay reads nothing and finds only those two.
 */
#include "server/content/Content.h"

#include "engine/base/Files.h"
#include "server/content/Period.h"

#include <QDir>

namespace {

QString FolderOf(const QString& section)
{
    return "config/" + section + '/';
}

} // namespace

Content::Content(QString folder, const QString& publicAddress) : _folder(std::move(folder))
{
    _values = Json::From<OrderedMap<QString>>(ReadFile("keys.json", {}));
    // Set after the file is loaded, so the public address replaces any "server" key in it.
    _values["server"] = publicAddress;
}

const GameConfig& Content::ConfigAt(DateTime now)
{
    const int day = DayOf(now);
    if (day == _configDay)
        return _config;
    // The former configuration is kept only when it is exactly one day older: going from day 10 to
    // 11 keeps 10, going from 10 to 13 keeps none.
    _previousDay = -1;
    if (_configDay == day - 1) {
        _previousConfig = std::move(_config);
        _previousDay = _configDay;
    }

    JsonValue::Object members;
    ForEachField<GameConfig>([&](auto field) {
        const QString name = field.name;
        members.push_back({field.name, name == "markets" ? ReadFile("markets.json", now) : ReadSection(name, now)});
    });
    _config = Json::From<GameConfig>({std::move(members)});
    // The test runs at compile time, so fields without a folder member are skipped.
    ForEachField<GameConfig>([&](auto field) {
        if constexpr (requires { (_config.*field.pointer).folder; })
            (_config.*field.pointer).folder = FolderOf(field.name);
    });
    _configDay = day;
    _isFresh = true;
    return _config;
}

const GameConfig* Content::ConfigOfDay(int day) const
{
    // The pointer leads into this object, whose contents change when ConfigAt loads another day.
    if (day == _configDay)
        return &_config;
    return day == _previousDay ? &_previousConfig : nullptr;
}

int Content::DayOf(DateTime moment)
{
    return Period::Around(moment, PeriodKind::Day).index;
}

JsonValue Content::ReadFile(const QString& path, DateTime now) const
{
    try {
        return Placeholders{now, _values}.Fill(JsonValue::Parse(Files::Read(_folder + '/' + path)));
    } catch (const Error& error) {
        // Adds the path, so that an error in reading, parsing or filling names its file.
        throw Error(path + ": " + error.Message());
    }
}

JsonValue Content::ReadSection(const QString& section, DateTime now) const
{
    // Each entry travels as JSON inside a string.
    JsonValue::Object entries;
    const QString folder = FolderOf(section);
    // Sorted by name, so the entries' order does not depend on the file system. The key drops only
    // the last suffix: "a.b.json" becomes "a.b".
    for (const QFileInfo& file : QDir(_folder + '/' + folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        entries.push_back({file.completeBaseName().toStdString(), {ReadFile(folder + file.fileName(), now).ToText()}});
    return {JsonValue::Object{{"data", {std::move(entries)}}}};
}
