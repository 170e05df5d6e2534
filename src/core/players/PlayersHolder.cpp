/*
 * Loads the encrypted player assets into one in-memory database and answers lookups on it. Files
 * are deciphered and parsed into plain players, which are then indexed by id and by main position
 * in a fresh database that replaces the current one only when complete. Lookups by id rely on the
 * fallback record that loading insists on.
 */
#include "core/players/PlayersHolder.h"

#include "core/config/GameValues.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/codec/AesCrypto.h"
#include "engine/platform/Platform.h"

#include <QDir>

namespace {

struct Database {
    std::vector<PlayerRecord> data;
    QHash<QString, int> indexById;
    // Indexed by the enum value, so ST has to stay the last position.
    std::array<std::vector<PlayerRecord>, std::size_t(PlayerPositions::ST) + 1> playersByPosition;

    /// A repeated id replaces the earlier record in its place.
    void Add(const PlayerRecord& record)
    {
        // An unknown id gets the next free index: with 5 records stored it is 5, which equals the
        // count and makes room for one more.
        const int index = indexById.value(record->id, Count(data));
        if (index == Count(data))
            data.emplace_back();
        data[index] = record;
        indexById.insert(record->id, index);
        // A record without positions has no main position to file it under, but can still be found
        // by id.
        if (!record->positions.empty())
            playersByPosition[std::size_t(record->MainPosition())].push_back(record);
    }
};

Database database;

Player ReadRecord(const JsonValue& json)
{
    auto record = Json::From<Player>(json);
    const JsonValue* stats = json.Find("overall_details");
    // The stats are an object with open-ended names, so they are copied member by member. A
    // missing or null object adds none.
    if (stats && !stats->IsNull()) {
        for (const JsonMember& stat : stats->AsObject())
            record.overall_details.Add(QString::fromStdString(stat.name), Json::From<int>(stat.value));
    }
    return record;
}

void ReadAsset(const QByteArray& block, const QString& base64Key, std::vector<Player>& records)
{
    const QByteArray text = AesCrypto::DecryptUtf8(block, base64Key);
    const JsonValue asset = text.isEmpty() ? JsonValue{} : JsonValue::Parse(text);
    // An asset with empty text or a JSON null contributes no records and is no error.
    if (asset.IsNull())
        return;
    for (const JsonValue& json : asset.AsArray())
        records.push_back(ReadRecord(json));
}

} // namespace

void PlayersHolder::Initialize()
{
    const QString folder = Platform::ContentFolder() + "/PlayersData";
    Initialize(LoadAllPlayersFromLeagues(folder, GameValues::Get().playerParseDataKey));
}

void PlayersHolder::Initialize(std::vector<Player> records)
{
    Database built;
    for (Player& record : records)
        built.Add(std::make_shared<const Player>(std::move(record)));
    if (!built.indexById.contains(FallbackId))
        throw Error("The players database lacks the record '" + FallbackId + "'");
    // The swap comes after the check and before the event, so a failed load keeps the old data and
    // listeners already see the new.
    database = std::move(built);
    OnReciveData.Raise();
}

std::vector<Player> PlayersHolder::LoadAllPlayersFromLeagues(const QString& folder, const QString& base64Key)
{
    std::vector<Player> records;
    // Sorting by name fixes the load order, which decides whose record wins when two files repeat
    // an id.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*_txt"}, QDir::Files, QDir::Name)) {
        try {
            ReadAsset(Files::Read(file.filePath()), base64Key, records);
        } catch (const Error& error) {
            throw Error("Players asset '" + file.fileName() + "': " + error.Message());
        }
    }
    return records;
}

const std::vector<PlayerRecord>& PlayersHolder::All()
{
    return database.data;
}

const std::vector<PlayerRecord>& PlayersHolder::AtPosition(PlayerPositions pos)
{
    return database.playersByPosition.at(std::size_t(pos));
}

bool PlayersHolder::HasId(const QString& id)
{
    return database.indexById.contains(id);
}

PlayerRecord PlayersHolder::FindById(const QString& id)
{
    // Initialize guarantees the fallback's presence, so the inner lookup always finds an index
    // once data is loaded.
    return database.data.empty() ? nullptr : database.data[database.indexById.value(HasId(id) ? id : FallbackId)];
}

std::vector<PlayerRecord> PlayersHolder::GetTransferWindowsPlayers()
{
    return Filter(All(), &Player::transferWindows);
}
