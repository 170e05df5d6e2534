/*
 * Loads the catalogues that the rules read, prepares the log table, and answers requests for the
 * time, the configuration and log reports. Catalogues are filled when a configuration is read,
 * while players and storage are set up at start. The three requests are open to callers without an
 * account.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "season/reference/SeasonCatalogues.h"
#include "server/content/HeldConfiguration.h"

namespace {

// Counted in the UTF-16 units of `QString`, not in bytes.
constexpr qsizetype MaxReportLength = 8000;
constexpr int ReportsKept = 10'000;

/// What the season's rules read, the squad's power among them.
void ReadCatalogues(const GameConfig& config)
{
    GameValues::Initialize(config);
    BoosterManager::Initialize(config);
    SkillManager::Initialize(config);
    InitializeSeasonCatalogues(config);
}

void Prepare(Call& call)
{
    PlayersHolder::Initialize();
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, at TEXT NOT NULL, account_id INTEGER, report TEXT NOT NULL)
    )");
}

QString SendTime(Call& call)
{
    return Json::Write(call.now);
}

QString SendConfig(Call& call)
{
    // Notes the sending, since a new season is later checked by the configuration that the game
    // holds.
    HeldConfiguration::NoteSent(call);
    return Json::Write(call.config);
}

QString KeepReport(Call& call)
{
    Require(!call.request.data.isEmpty());
    // A device without an account gives a null `account_id`, which the table allows.
    call.store.Execute("INSERT INTO logs (at, account_id, report) "
                       "VALUES (?, (SELECT id FROM accounts WHERE device_id = ?), ?)",
                       call.now.ToIso(), call.request.deviceId, call.request.data.left(MaxReportLength));
    // Must directly follow the insert, whose row id it reads. After id 10,005, rows up to 5 go and
    // 10,000 ids remain.
    call.store.Execute("DELETE FROM logs WHERE id <= last_insert_rowid() - ?", ReportsKept);
    return Done;
}

} // namespace

void AddStartupHandlers(HandlerTable& table)
{
    table.Listen(table.OnConfigRead, ReadCatalogues);
    table.Listen(table.OnStart, Prepare);
    table.Listen(table.OnStart, HeldConfiguration::Prepare);
    table.Add("GetCurrentTime", SendTime, Access::Anyone);
    table.Add("GetGameConfigV2", SendConfig, Access::Anyone);
    table.Add("SubmitLogs", KeepReport, Access::Anyone);
}
