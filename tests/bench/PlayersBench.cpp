#include "bench/Budget.h"
#include "core/config/GameValues.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/codec/AesCrypto.h"
#include "engine/platform/Platform.h"
#include "support/BuiltContent.h"

#include <QDir>

namespace {

constexpr int Runs = 7;

QString Folder()
{
    return Platform::ContentFolder() + "/PlayersData";
}

void DecipherAndParse()
{
    for (const QFileInfo& file : QDir(Folder()).entryInfoList({"*_txt"}))
        JsonValue::Parse(
            AesCrypto::Decrypt(Files::Read(file.filePath()), GameValues::Get().playerParseDataKey).toUtf8());
}

double LookupMilliseconds(const std::vector<Player>& records)
{
    constexpr int Lookups = 100'000;
    constexpr int Ids = 50;
    PlayersHolder::Initialize(records);
    return MedianMilliseconds(Runs, [&] {
        for (int lookup = 0; lookup < Lookups; ++lookup)
            PlayersHolder::FindById(records[Count(records) - 1 - lookup % Ids].id);
    });
}

void MeasureDatabase()
{
    BuiltContent::Load();
    const double load = MedianMilliseconds(Runs, [] { PlayersHolder::Initialize(); });
    Budget::Report("loading the players database", load, 300, "ms");
    Budget::Report("  against a bare decipher and parse", load / MedianMilliseconds(Runs, DecipherAndParse), 2, "x");

    const auto all = PlayersHolder::LoadAllPlayersFromLeagues(Folder(), GameValues::Get().playerParseDataKey);
    std::vector<Player> few(all.end() - 100, all.end());
    few.front() = *PlayersHolder::FindById(PlayersHolder::FallbackId);
    const double amongFew = LookupMilliseconds(few);
    Budget::Report("FindById among all cards, against among 100", LookupMilliseconds(all) / amongFew, 1.5, "x");
}

const Budget database("players", MeasureDatabase);

} // namespace
