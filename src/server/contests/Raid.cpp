/*
 * Keeps each raid as one JSON row, fills it with managers, and works out its state and standings
 * when asked. Join puts the caller in the raid that is waiting and offers the places left to
 * rivals; the last place taken sets startAt, from which status and end follow. A player's figures
 * are changed through RecordOf and CountMatch and last only once Save is called. Rivals' matches
 * are not stored but replayed for each table.
 */
#include "server/contests/Raid.h"

#include "engine/base/Shuffled.h"
#include "engine/json/Json.h"
#include "server/Refusal.h"
#include "server/contests/Managers.h"

namespace {

const QString DamagedRaid =
    "اطلاعات این نبرد خوانده نمی‌شود. لطفاً با پشتیبانی تماس بگیرید.";

bool IsWithin(int count, int limit)
{
    // With a limit of 3, a count of 2 is within it and 3 is not.
    return limit == FootballRaidConfigDto::Unlimited || count < limit;
}

} // namespace

void Raid::Prepare(Call& call)
{
    // UNIQUE lets one raid of each type wait at a time, while any number of started ones hold
    // NULL.
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS raids (id INTEGER PRIMARY KEY, waiting_type TEXT UNIQUE, body TEXT NOT NULL)
    )");
}

Raid Raid::Load(Call& call, std::int64_t id)
{
    std::optional<Raid> raid = TryLoad(call, id);
    Require(raid.has_value(), DamagedRaid);
    return *std::move(raid);
}

std::optional<Raid> Raid::TryLoad(Call& call, std::int64_t id)
{
    const auto body = call.store.Value<QString>("SELECT body FROM raids WHERE id = ?", id);
    QString damage = "it is not stored";
    if (body) {
        try {
            return Json::Read<Raid>(*body);
        } catch (const JsonError& error) {
            damage = "it does not decode: " + error.Message();
        }
    }
    // A backup restored in part may lack the row or hold a broken one, until the operator mends it.
    qWarning("%s: Raid %lld: %s", qUtf8Printable(call.request.uri), static_cast<long long>(id), qUtf8Printable(damage));
    return std::nullopt;
}

Raid Raid::Join(Call& call, const FootballRaidConfigDto& terms)
{
    Raid raid{.terms = terms, .creatAt = call.now};
    if (const auto id = call.store.Value<std::int64_t>("SELECT id FROM raids WHERE waiting_type = ?", terms.raidType)) {
        if (std::optional<Raid> waiting = TryLoad(call, *id))
            raid = *std::move(waiting);
        else // No newcomer waits in a raid that cannot be read.
            call.store.Execute("UPDATE raids SET waiting_type = NULL WHERE id = ?", *id);
    }
    // The id is part of the body, so the row is made first with an empty one, which Save replaces
    // below. A damaged raid must have given up its waiting_type by now, or this insert would break
    // the UNIQUE rule.
    if (!raid.id)
        raid.id =
            *call.store.Value<std::int64_t>("INSERT INTO raids VALUES (NULL, ?, '') RETURNING id", terms.raidType);

    // The caller goes in before the rivals, who could otherwise take the last place.
    raid.Admit(call.Caller().id, false, call.now);
    for (const std::int64_t rival : Shuffled(Rivals::All(call))) {
        // A raid loaded while waiting may already hold some of the rivals. If too few are left to
        // fill it, it stays waiting for the next caller.
        if (!raid.startAt && !FindBy(raid.entrants, &RaidEntrant::accountId, rival))
            raid.Admit(rival, true, call.now);
    }
    raid.Save(call);
    return raid;
}

void Raid::Admit(std::int64_t accountId, bool isRival, DateTime now)
{
    entrants.push_back({accountId, isRival, {.loseLimit = terms.loseLimit, .isActive = true}});
    if (Count(entrants) >= terms.totalTeam)
        startAt = now;
}

void Raid::Save(Call& call) const
{
    // Once the raid has started, its type is released, and the next Join opens a new raid.
    call.store.Execute("UPDATE raids SET body = ?, waiting_type = iif(?, NULL, waiting_type) WHERE id = ?",
                       Json::Write(*this), startAt.has_value(), id);
}

std::optional<DateTime> Raid::EndAt() const
{
    return startAt ? std::optional(*startAt + TimeSpan::Days(terms.durationDay)) : std::nullopt;
}

FootballRaidStatusType Raid::Status(DateTime now) const
{
    if (!startAt)
        return FootballRaidStatusType::waiting;
    // The end itself no longer belongs to the raid. EndAt has a value here, because startAt is
    // set.
    return now < *EndAt() ? FootballRaidStatusType::active : FootballRaidStatusType::finished;
}

FootballRaidPlayersCollectionItem& Raid::RecordOf(const Account& account)
{
    return Required(FindBy(entrants, &RaidEntrant::accountId, account.id)).record;
}

void Raid::CountMatch(FootballRaidPlayersCollectionItem& record, Scoreline match) const
{
    if (!record.isActive)
        return;
    // Each comparison adds 1 or 0, so a match raises exactly one of the three counts.
    record.win += match.goalsFor > match.goalsAgainst;
    record.draw += match.goalsFor == match.goalsAgainst;
    record.lose += match.goalsFor < match.goalsAgainst;
    record.goalFor += match.goalsFor;
    record.goalRecived += match.goalsAgainst;
    // This is worked out after counting, so the match that reaches a limit still counts: with a
    // loseLimit of 3, the third loss is added and the next match is ignored.
    record.isActive =
        IsWithin(record.win + record.draw + record.lose, terms.playLimit) && IsWithin(record.lose, terms.loseLimit);
}

FootballRaidCollectionItem Raid::Summary(DateTime now) const
{
    return {terms.raidType, QString::number(id), EnumName(Status(now)), Count(entrants), creatAt, startAt, EndAt()};
}

FootballRaidPlayersCollection Raid::Standings(Call& call) const
{
    // This is also the contest name from which the rivals' results are drawn: another text would
    // give them other results.
    const QString raidId = QString::number(id);
    return {Map(entrants, [&](const RaidEntrant& entrant) {
        // Rivals' matches are added to this copy; added to the stored record, they would count
        // again at each reading.
        FootballRaidPlayersCollectionItem row = entrant.record;
        if (entrant.isRival && startAt) {
            for (const Scoreline match : Rivals::Matches(entrant.accountId, raidId, *startAt, *EndAt(), call.now))
                CountMatch(row, match);
        }
        const LeaderboardResponse manager = ListedManager(call, entrant.accountId);
        row.deviceId = manager.deviceId;
        row.raidType = terms.raidType;
        row.raidId = raidId;
        row.playerName = manager.name;
        row.playerTeamName = manager.teamName;
        row.playerTeamId = manager.teamId;
        return row;
    })};
}

/// The rows name others by public ids, which a device could take for its own: the caller is found by account.
const RewardDto* Raid::CallersPrize(Call& call) const
{
    const RaidEntrant* own = FindBy(entrants, &RaidEntrant::accountId, call.Caller().id);
    if (!own)
        return nullptr;
    // The pointer difference is the caller's index among the entrants, which serves as the row's
    // index because Standings makes one row for each entrant in turn.
    return terms.PrizeOf(Standings(call).PlaceOf(static_cast<int>(own - entrants.data())));
}
