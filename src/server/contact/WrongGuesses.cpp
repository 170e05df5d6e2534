/*
 * Stores wrong guesses as rows and turns the number of rows within a sliding window into how many
 * more are allowed. Redeem first calls Allowed, which refuses at a ceiling, then weighs the typed
 * code against at most that many codes, and on a mismatch passes the number weighed to Count. The
 * table is the only state, and its rows carry the recipient, device, account, network and purpose
 * by which the ceilings select them.
 */
#include "server/contact/WrongGuesses.h"

#include "engine/reflect/EnumParser.h"
#include "server/HourlyQuota.h"

namespace {

using CodeQuotas::Asker;

const QString AtPhone =
    "کد تایید این شماره تلفن در ۳۰ روز گذشته بارها اشتباه وارد شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString AtEmail = "کد تایید این ایمیل در ۳۰ روز گذشته بارها اشتباه وارد شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString FromNetwork =
    "از این شبکه در یک روز گذشته کدهای تایید اشتباه بسیاری وارد شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString FromDevice =
    "از این دستگاه در یک روز گذشته کدهای تایید اشتباه بسیاری وارد شده است. لطفاً %1 دیگر دوباره تلاش کنید.";

/// How many more guesses the ceiling allows in the window; refuses when none.
template <class... Keys>
int Left(Call& call, int most, TimeSpan window, const QString& refusal, const std::string& condition,
         const Keys&... keys)
{
    // The brackets keep a condition's own operators apart from the time limit. Parameters bind by
    // position: the condition's keys first, then the start of the window, then the offset where
    // there is one.
    const std::string where = " FROM wrong_guesses WHERE (" + condition + ") AND guessed_at > ?";
    const std::int64_t since = (call.now - window).ticks;
    const int count = *call.store.Value<int>(("SELECT COUNT(*)" + where).c_str(), keys..., since);
    if (count >= most) {
        // Picks the guess whose expiry brings the count below the ceiling. With a ceiling of 5 and
        // 7 guesses, offset 4 is the fifth newest; once it leaves the window, 4 remain.
        const std::string last = "SELECT guessed_at" + where + " ORDER BY guessed_at DESC LIMIT 1 OFFSET ?";
        HourlyQuota::RequireFewer(call, call.store.Value<std::int64_t>(last.c_str(), keys..., since, most - 1), window,
                                  refusal);
    }
    // At least 1 here, since the count is below the ceiling.
    return most - count;
}

} // namespace

void WrongGuesses::CreateTable(Store& store)
{
    // Guesses last 30 days, so those of a data folder from before their purpose was kept are taken for recovery's,
    // which a network's ceiling counts.
    if (store.HasTable("wrong_guesses") && !store.HasColumn("wrong_guesses", "purpose"))
        store.ExecuteScript("ALTER TABLE wrong_guesses ADD COLUMN purpose TEXT NOT NULL DEFAULT 'Recover'");
    // The purpose stands last because ALTER TABLE appends its column there, and Count inserts by
    // position without naming columns. New and upgraded tables must keep the same order.
    store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS wrong_guesses (
            recipient TEXT NOT NULL,
            device_id TEXT NOT NULL,
            account_id INTEGER NOT NULL,
            prefix TEXT NOT NULL,
            guessed_at INTEGER NOT NULL,
            purpose TEXT NOT NULL DEFAULT 'Recover');
        CREATE INDEX IF NOT EXISTS wrong_guesses_by_recipient ON wrong_guesses (recipient, guessed_at);
        CREATE INDEX IF NOT EXISTS wrong_guesses_by_prefix ON wrong_guesses (prefix, guessed_at);
        CREATE INDEX IF NOT EXISTS wrong_guesses_by_device ON wrong_guesses (device_id, guessed_at);
        CREATE INDEX IF NOT EXISTS wrong_guesses_by_time ON wrong_guesses (guessed_at);
    )");
}

int WrongGuesses::Allowed(Call& call, CodePurpose purpose, const Contact& contact, const Asker& asker)
{
    const Quotas& quotas = call.quotas;
    // Comes before the holder's exit, so the device ceiling binds holders and strangers alike.
    const int fromDevice =
        Left(call, quotas.wrongGuessesForEachDevice, AskerWindow, FromDevice, "device_id = ?", asker.device);
    if (asker.isHolder)
        return fromDevice;
    const Holder& holder = asker.holder;
    // For a contact that nobody holds, the holder's account is -1. Guesses from devices without an
    // account are stored under 0, so they still count here.
    const int atNumber = Left(call, quotas.wrongGuessesForEachNumber, NumberWindow,
                              contact.kind == ContactKind::Phone ? AtPhone : AtEmail, CodeQuotas::FromStrangers,
                              contact.value, holder.account, holder.device, holder.formerDevice);
    if (purpose != CodePurpose::Recover)
        return std::min(atNumber, fromDevice);
    const int fromNetwork = Left(call, quotas.wrongGuessesForEachNetwork, AskerWindow, FromNetwork,
                                 "prefix = ? AND purpose = ?", asker.prefix, EnumName(CodePurpose::Recover));
    // The tightest ceiling decides: with 3 left at the recipient, 10 from the network and 5 from
    // the device, a guess may be weighed against 3 codes.
    return std::min({atNumber, fromNetwork, fromDevice});
}

void WrongGuesses::Count(Call& call, CodePurpose purpose, const Contact& contact, const Asker& asker, int weighed)
{
    // Prunes by the longest window, so the one-day counts lose nothing. A guess exactly 30 days
    // old goes, which matches the strict comparison in Left.
    call.store.Execute("DELETE FROM wrong_guesses WHERE guessed_at <= ?", (call.now - NumberWindow).ticks);
    // A guess weighed against 3 codes adds 3 rows with one time, so they also leave the window
    // together.
    for (int each = 0; each < weighed; ++each)
        call.store.Execute("INSERT INTO wrong_guesses VALUES (?, ?, ?, ?, ?, ?)", contact.value, asker.device,
                           asker.account, asker.prefix, call.now.ticks, EnumName(purpose));
}
