#include "core/util/SecureRandom.h"
#include "engine/base/Lists.h"
#include "events/prize/PrizeModel.h"
#include "server/handlers/Handlers.h"

namespace {

/// Keeps the account's record small, however many points it has.
constexpr int MostCodesPerDraw = 300;
constexpr int LowestCode = 10'000'000;
constexpr int HighestCode = 99'999'999;

PrizeModel CurrentDraw(const Call& call)
{
    return call.config.prize.Entry<PrizeModel>("Prize");
}

void Prepare(Call& call)
{
    CurrentDraw(call);
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS draw_codes (
            draw_id TEXT NOT NULL, code TEXT NOT NULL, account_id INTEGER NOT NULL REFERENCES accounts,
            PRIMARY KEY (draw_id, code))
    )");
}

/// Gives the account a code for each of its tickets. No two in a draw are the same, and none follow the winners.
void IssueCodes(Call& call, Account& account)
{
    const PrizeModel draw = CurrentDraw(call);
    const int tickets = std::min(draw.TicketsFor(account.ticket->totalPoints), MostCodesPerDraw);
    if (!draw.activePrizeButton || draw.activeWinner || tickets <= 0)
        return;
    std::vector<QString> codes = account.prize->codes.GetValue(draw.id);
    while (Count(codes) < tickets) {
        const QString code = QString::number(SecureRandom::NextInt(LowestCode, HighestCode));
        if (call.store.Value<int>("INSERT OR IGNORE INTO draw_codes VALUES (?, ?, ?) RETURNING 1", draw.id, code,
                                  account.id))
            codes.push_back(code);
    }

    // The game shows no other draw's codes, and the table still has them.
    account.prize->codes.Items = {{draw.id, codes}};
}

} // namespace

void AddPrizeDrawHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Prepare);
    table.Listen(table.OnAccountRead, IssueCodes);
}
