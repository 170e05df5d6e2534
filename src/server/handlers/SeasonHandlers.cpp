#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/data/CareerStatsConverter.h"
#include "net/records/EndMatchRecords.h"
#include "season/calendar/SeasonCalendar.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CareerRecord.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/Wallet.h"
#include "server/content/HeldConfiguration.h"
#include "server/handlers/StadiumHandlers.h"
#include "server/season/CompetitionProgress.h"
#include "server/season/MatchSettlement.h"
#include "server/season/SeasonStart.h"

#include <QCryptographicHash>

/// Tells the repeat of an upload whose reply was lost from a new one.
struct LastSeasonUpload {
    QString digest;
};
BOOST_DESCRIBE_STRUCT(LastSeasonUpload, (), (digest))

/// The competitions whose final places have been paid: each is paid once, even if it is sent again as new.
struct PaidFinishes {
    std::vector<QString> ids;
};
BOOST_DESCRIBE_STRUCT(PaidFinishes, (), (ids))

namespace {

constexpr char NothingPlayedYet[] =
    "فصل جدید نباید بازی انجام‌شده‌ای داشته باشد.";
constexpr char NotInOrder[] =
    "بازی‌های شما به ترتیب تقویم فصل انجام می‌شوند: اول بازی زودتر.";

// Well above what a season and a career can hold.
constexpr int MostCompetitions = 16;
constexpr int MostCareerLines = 100;

/// A fixture of the user that an upload has ended, in its competition.
struct UserResult {
    std::shared_ptr<Competition> competition;
    std::shared_ptr<CompactMatchData> fixture;
};

/// What an upload has done to the season.
struct SeasonChange {
    std::vector<UserResult> userResults;
    /// Those that it has finished, and whose places have never been paid.
    Competitions finished;
};

QString SendCompetitions(Call& call)
{
    const auto& season = call.Document<ServerCompetitionsResponse>();
    return season.competitions.empty() ? NoLeague : Json::Write(season);
}

/// An image that the game could not load again would lock its owner out.
std::shared_ptr<Competition> ReadImage(const QString& id, const QString& image)
{
    try {
        const auto competition = CompetitionSerializer::Unpack(image);
        Require(competition && competition->Id == id);
        return competition;
    } catch (const Error&) {
        throw Refusal(InvalidRequest);
    }
}

Competitions ReadImages(const OrderedMap<QString>& images)
{
    Competitions competitions;
    for (const auto& [id, image] : images)
        competitions.push_back(ReadImage(id, image));
    return competitions;
}

/// A season that holds a competition that the server has not kept begins anew, and takes the place of the stored one
/// whole.
bool IsNewSeason(const OrderedMap<QString>& stored, const OrderedMap<QString>& images)
{
    return std::ranges::any_of(images, [&](const auto& entry) { return !stored.Find(entry.first); });
}

/// Null when the season has none.
std::shared_ptr<Competition> LeagueOf(const OrderedMap<QString>& images)
{
    for (const auto& [id, image] : images) {
        if (auto competition = ReadImage(id, image); competition->Type == CompetitionType::League)
            return competition;
    }
    return nullptr;
}

bool HasEnded(const Competition& competition)
{
    return std::ranges::any_of(competition.Matches, [](const auto& fixture) { return fixture->IsEnded; });
}

/// The game dates a season by the day on which it makes it: the day on which it is sent, or the day before when the
/// game has held its configuration since before the midnight between them.
std::vector<DateTime> DaysOfMaking(Call& call)
{
    const DateTime today = call.now.Date();
    if (HeldConfiguration::WasFetchedBefore(call, today))
        return {today, today - TimeSpan::Days(1)};
    return {today};
}

/// By the configuration that the game made it with, which may be the one of the day before. Its dates are spread over
/// its league, whose clubs are checked with the rest.
void StartSeason(Call& call, const OrderedMap<QString>& images)
{
    const HeldConfiguration::Scope held(call, HeldConfiguration::Of(call));
    const QString& userId = call.Caller().deviceId;
    const Competitions season = ReadImages(images);
    const int leagueTeamCount = SeasonDates::LeagueTeamCount(season);
    for (const auto& sent : season) {
        Require(!HasEnded(*sent), NothingPlayedYet);
        const auto form = CompetitionProgress::NewForm(*sent, userId, leagueTeamCount);
        CompetitionProgress::PlayInto(*form, *sent, userId, leagueTeamCount);
    }
    const Competitions stored = ReadImages(call.Document<ServerCompetitionsResponse>().competitions);
    SeasonStart::Accept(call.Caller(), stored, season, GameValues::Get().activeOfflineLeague, DaysOfMaking(call));
}

/// The headless engine plays the computer fixtures that are due by the day of the user's fixture, and none after it
/// until the user has no fixture left: the game then plays out the rest of the season.
void RequireDue(const SeasonChange& change, const std::vector<DateTime>& computerKickOffs, bool hasUserFixtureLeft)
{
    if (computerKickOffs.empty())
        return;
    Require(!change.userResults.empty());
    const DateTime day = DateTime{change.userResults.front().fixture->BeginTimeStamp}.Date();
    Require(!hasUserFixtureLeft ||
            std::ranges::all_of(computerKickOffs, [&](DateTime kickOff) { return kickOff.Date() <= day; }));
}

/// The game plays the user's fixtures in the order of its calendar: by kick-off, and at one kick-off in the order of
/// the season's competitions. The one that an upload ends is the first of those that had not ended before it.
void RequireFirstOfUser(const Competitions& season, const SeasonChange& change, const QString& userId)
{
    if (change.userResults.empty())
        return;
    const auto& ended = change.userResults.front().fixture;
    SeasonCalendar calendar;
    calendar.Build(season);
    const auto* first = FindIf(calendar.GetAllMatches(), [&](const ScheduledMatch& match) {
        const bool isUsers = match.HomeTeamUniqueId() == userId || match.AwayTeamUniqueId() == userId;
        return isUsers && (!match.IsPlayed() || match.MatchData == ended);
    });
    Require(first && first->MatchData == ended, NotInOrder);
}

/// Takes the season as the game sends it, which may go on from the stored one, or begin anew, but never go back.
/// Nothing of the stored season that is still running may be left out.
SeasonChange StoreCompetitions(Call& call, const OrderedMap<QString>& images)
{
    Require(Count(images) <= MostCompetitions);
    OrderedMap<QString>& stored = call.Document<ServerCompetitionsResponse>().competitions;
    SeasonChange change;
    if (IsNewSeason(stored, images)) {
        StartSeason(call, images);
        stored = images;
        return change;
    }

    const QString& userId = call.Caller().deviceId;
    const std::vector<QString>& paid = call.Document<PaidFinishes>().ids;
    for (const auto& [id, image] : stored)
        Require(images.Find(id) || ReadImage(id, image)->IsFinished);
    // The stored league, which an upload may leave out once it has finished.
    const auto league = LeagueOf(stored);
    const int leagueTeamCount = league ? Count(league->Teams) : SeasonDates::NoLeague;
    std::vector<DateTime> computerKickOffs;
    bool hasUserFixtureLeft = false;
    const Competitions season = ReadImages(images);
    for (const auto& sent : season) {
        hasUserFixtureLeft = hasUserFixtureLeft || SeasonStart::HasFixtureLeft(*sent, userId);
        const QString& id = sent->Id;
        const QString& before = *stored.Find(id);
        if (before == *images.Find(id))
            continue;
        const auto kept = ReadImage(id, before);
        const bool wasFinished = kept->IsFinished;
        const auto ended = CompetitionProgress::PlayInto(*kept, *sent, userId, leagueTeamCount);
        for (const auto& fixture : ended.user)
            change.userResults.push_back({sent, fixture});
        computerKickOffs.insert(computerKickOffs.end(), ended.computerKickOffs.begin(), ended.computerKickOffs.end());
        if (sent->IsFinished && !wasFinished && !Contains(paid, id))
            change.finished.push_back(sent);
    }
    RequireFirstOfUser(season, change, userId);
    RequireDue(change, computerKickOffs, hasUserFixtureLeft);
    stored = images;
    return change;
}

/// The career that the game keeps is its own view: the server keeps its own from what it books, so that no upload
/// opens a league or a tournament. An upload's is only read, so that a broken one is refused as any broken member is.
void ReadCareer(const QString& text)
{
    const auto stats = Required(PlainJson::TryRead<UserCareerStats>(text, WireLimits::PayloadValues));
    Require(Count(stats.Entries) <= MostCareerLines && Count(stats.UnlockedTournaments) <= MostCompetitions);
}

/// An older account has totals in place of career lines, which become its first lines as they do in the game. The game
/// counts its fans from them as soon as it has made them, and so does the server.
void MigrateCareer(Call& call, Account& account)
{
    UserCareerStats& career = account.careerStats->stats;
    if (!career.Entries.empty())
        return;
    career.Entries = CareerStatsConverter::Convert(account.gameplayData->gameplay).Entries;
    if (!career.Entries.empty())
        CountFans(call, account);
}

/// The reported match must be the fixture that the upload has ended.
void RequireReported(const EndMatchDataStruct& upload, const UserResult& result, const QString& userId)
{
    const MatchStats stats = Required(Json::TryRead<MatchStats>(upload.matchStats));
    const CompactMatchData& fixture = *result.fixture;
    // Its `goalsFor` are the home side's, whichever side the user was.
    Require(stats.competitionType == EnumName(result.competition->Type) &&
            stats.subType == result.competition->SubType() && stats.isHome == (fixture.HomeId == userId) &&
            stats.goalsFor == fixture.HomeGoal && stats.goalsAgainst == fixture.AwayGoal);
}

/// The sub-type of the stored season's league, or nothing when it has none.
QString LeagueOfSeason(Call& call)
{
    const auto league = LeagueOf(call.Document<ServerCompetitionsResponse>().competitions);
    return league ? league->SubType() : QString();
}

/// A match is booked for the one fixture of the user that the upload ends. One that ends none is the day of a match
/// that was booked before, sent again after its reply was lost: it pays nothing.
void SettleMatch(Call& call, const EndMatchDataStruct& upload, const SeasonChange& change)
{
    Require(upload.competitions.has_value() && Count(change.userResults) <= 1);
    if (change.userResults.empty())
        return;
    const UserResult& result = change.userResults.front();
    Account& account = call.Caller();
    RequireReported(upload, result, account.deviceId);
    MatchSettlement(call, upload, change.finished, LeagueOfSeason(call)).Run();

    UserCareerStats& career = account.careerStats->stats;
    CareerRecord::AddMatch(career, *result.competition, *result.fixture, account.deviceId);
    for (const auto& competition : change.finished) {
        CareerRecord::AddHonors(career, *competition, account.deviceId);
        call.Document<PaidFinishes>().ids.push_back(competition->Id);
    }
}

/// A match, a new season or the first upload of an older career. A member that is absent changes nothing.
QString StoreUpload(Call& call)
{
    const auto upload = call.Payload<EndMatchDataStruct>();
    const QString digest = QCryptographicHash::hash(call.request.data.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (std::exchange(call.Document<LastSeasonUpload>().digest, digest) == digest)
        return Wallet::Reply(call.Caller());

    if (!upload.careerStats.isEmpty())
        ReadCareer(upload.careerStats);
    MigrateCareer(call, call.Caller());
    const SeasonChange change = upload.competitions ? StoreCompetitions(call, *upload.competitions) : SeasonChange{};
    if (upload.matchStats.isEmpty())
        Require(change.userResults.empty());
    else
        SettleMatch(call, upload, change);
    return Wallet::Reply(call.Caller());
}

/// The user's team is known by the device id.
void MoveSeason(Call& call, Account& account, const QString& formerId)
{
    for (auto& [id, image] : call.Document<ServerCompetitionsResponse>(account).competitions) {
        const auto competition = ReadImage(id, image);
        competition->ReplaceTeamUniqueId(formerId, account.deviceId);
        image = CompetitionSerializer::Pack(*competition);
    }
}

} // namespace

void AddSeasonHandlers(HandlerTable& table)
{
    table.Listen(table.OnAccountMoved, MoveSeason);
    // A restricted account's load needs its season too.
    table.Add("RequestToGetCompetition", SendCompetitions, Access::Read);
    table.Add("RequestToUpdatePlayerDataAfterEndMatchV6", StoreUpload);
}
