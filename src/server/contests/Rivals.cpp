/*
 * Makes accounts for computer managers from a content file and invents their match results without
 * storing them. All enrols the profiles the first time it finds the table empty, and afterwards
 * reads the ids back. Matches derives each result from a hash of contest, rival and day, so asking
 * again later repeats the earlier days and adds new ones. Prepare must run before All, which reads
 * the table it creates.
 */
#include "server/contests/Rivals.h"

#include "core/model/Team.h"
#include "core/players/PlayersHolder.h"
#include "engine/platform/Platform.h"
#include "season/competitions/FastTeamGenerator.h"
#include "season/reference/TeamDataHolder.h"
#include "server/AccountChecks.h"
#include "server/NewCards.h"
#include "server/content/Period.h"

#include <QCryptographicHash>
#include <QUuid>

/// An entry of content/server/rivals.json.
struct RivalProfile {
    QString nickname;
    QString teamName;
    QString teamId;
    QString formation;
    int overall = 0;
    /// Won in the club's own league.
    int titles = 0;
};
BOOST_DESCRIBE_STRUCT(RivalProfile, (), (nickname, teamName, teamId, formation, overall, titles))

namespace {

constexpr int TrainedLevel = 20;
// A day takes one byte for the number of matches and two for each match, so 5 need 11 of the 20
// that Dice gives. More than 9 would run past the end.
constexpr int MostMatchesPerDay = 5;
// A byte picks one of eight entries, so repeating a number makes it likelier. The lists average 14
// / 8 goals scored against 9 / 8 conceded, which favours the rivals. Changing a list also changes
// results already shown.
constexpr std::array GoalsScored{0, 1, 1, 1, 2, 2, 3, 4};
constexpr std::array GoalsConceded{0, 0, 0, 1, 1, 2, 2, 3};

std::vector<RivalProfile> Profiles(Call& call)
{
    return call.content.ServerFile<std::vector<RivalProfile>>("rivals", call.now);
}

GetUserAccountResponseV3 BlankRecord()
{
    // Every optional area is given an empty value, because Enrol and SignEleven dereference the
    // squad, profile and statistics without a check.
    GetUserAccountResponseV3 record;
    ForEachField<GetUserAccountResponseV3>([&](auto field) {
        auto& area = record.*field.pointer;
        if constexpr (IsA<std::decay_t<decltype(area)>, std::optional>)
            area.emplace();
    });
    return record;
}

void SignEleven(Account& account, const RivalProfile& rival, FormationType formation)
{
    SquadCollection& squad = *account.squad;
    for (const CachedPlayer& signing : FastTeamGenerator::GenerateTeam(rival.teamId, rival.overall, formation, false)) {
        NewCards::Add(account, *PlayersHolder::FindById(signing.PlayerId));
        // This relies on Add putting the new card last. The level is set before Overall is read,
        // so that the sum counts the trained player.
        PlayerStruct& card = squad.players.back();
        card.formationPosition = Count(squad.players) - 1;
        card.level = TrainedLevel;
        squad.squadOverall += Player::FromServer(card)->Overall();
    }
    // The mean is a whole number: eleven cards that total 890 give 80.
    squad.formationOverall = squad.squadOverall / Count(squad.players);
}

std::int64_t Enrol(Call& call, const RivalProfile& rival)
{
    const QString deviceId = QUuid::createUuid().toString(QUuid::Id128);
    Account account = call.store.Load(call.store.Create(deviceId, BlankRecord()));

    Team team = Team::ForNewClub(rival.teamName);
    team.teamUniqId = rival.teamId;
    team.formationType = EnumParser<FormationType>::Parse(rival.formation);
    account.team = team.ToServer(deviceId);
    account.profile->nickname = rival.nickname;
    account.careerStats->stats.Entries = {
        {.CompetitionId = TeamDataHolder::GetTeamLeagueType(rival.teamId), .Titles = rival.titles}};
    SignEleven(account, rival, team.formationType);

    call.store.Save(account);
    // This row is what makes the account a rival to All.
    call.store.Execute("INSERT INTO rivals VALUES (?)", account.id);
    return account.id;
}

/// Bytes that look random, and depend on the text alone.
std::vector<std::uint8_t> Dice(const QString& text)
{
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return {hash.begin(), hash.end()};
}

} // namespace

void Rivals::Prepare(Call& call)
{
    call.store.ExecuteScript("CREATE TABLE IF NOT EXISTS rivals (account_id INTEGER PRIMARY KEY REFERENCES accounts)");
    for (const RivalProfile& rival : Profiles(call)) {
        AccountChecks::RequireClub(rival.teamId);
        // The result is dropped: parsing here brings out a wrong name before Enrol has begun to
        // make an account.
        EnumParser<FormationType>::Parse(rival.formation);
    }
}

bool Rivals::AreEnabled()
{
    return Platform::Setting("rivals") != "off";
}

std::vector<std::int64_t> Rivals::All(Call& call)
{
    if (!AreEnabled())
        return {};
    const auto enrolled = call.store.Query<std::int64_t>("SELECT account_id FROM rivals");
    // Profiles are enrolled only into an empty table, so one added to the file later gets no
    // account while others are enrolled.
    if (enrolled.empty())
        return Map(Profiles(call), [&](const RivalProfile& rival) { return Enrol(call, rival); });
    return Map(enrolled, [](const auto& row) { return std::get<0>(row); });
}

std::vector<Scoreline> Rivals::Matches(std::int64_t rivalId, const QString& contest, DateTime start, DateTime end,
                                       DateTime now)
{
    const QString entrant = contest + "/" + QString::number(rivalId);
    // This lies between 1 and 5 and is fixed for a rival in a contest. A byte of 13 gives 1 + 13 %
    // 5 = 4, and so 0 to 4 matches a day.
    const int keenness = 1 + Dice(entrant).front() % MostMatchesPerDay;

    std::vector<Scoreline> matches;
    // Days are counted from the start, not from midnight: a contest that starts at 10:00 gets its
    // next matches at 10:00 the day after.
    for (DateTime moment = start; moment < end && moment <= now; moment = moment + TimeSpan::Days(1)) {
        const auto dice = Dice(entrant + "/" + QString::number(Period::Around(moment, PeriodKind::Day).index));
        auto roll = dice.begin();
        for (int left = *roll++ % (keenness + 1); left > 0; --left) {
            // The bytes are used in a fixed order, goals scored before goals conceded; swapping
            // the two reads would change past results.
            const int goalsFor = GoalsScored[*roll++ % GoalsScored.size()];
            matches.push_back({goalsFor, GoalsConceded[*roll++ % GoalsConceded.size()]});
        }
    }
    return matches;
}
