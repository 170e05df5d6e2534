#include "server/handlers/Handlers.h"

#include "net/records/EndMatchRecords.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/Wallet.h"
#include "server/season/CompetitionProgress.h"
#include "server/season/MatchSettlement.h"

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

/// Takes the season as the game sends it, which may go on from the stored one, or begin anew, but never go back.
SeasonChange StoreCompetitions(Call& call, const OrderedMap<QString>& images)
{
    Require(Count(images) <= MostCompetitions);
    OrderedMap<QString>& stored = call.Document<ServerCompetitionsResponse>().competitions;
    const QString& userId = call.Caller().deviceId;
    const std::vector<QString>& paid = call.Document<PaidFinishes>().ids;

    SeasonChange change;
    for (const auto& [id, image] : images) {
        const QString* before = stored.Find(id);
        if (before && *before == image)
            continue;
        const auto sent = ReadImage(id, image);
        const auto kept = before ? ReadImage(id, *before) : CompetitionProgress::NewForm(*sent, userId);
        const bool wasFinished = kept->IsFinished;
        const Fixtures ended = CompetitionProgress::PlayInto(*kept, *sent, userId);
        Require(before || ended.empty());
        for (const auto& fixture : ended)
            change.userResults.push_back({sent, fixture});
        if (sent->IsFinished && !wasFinished && !Contains(paid, id))
            change.finished.push_back(sent);
    }
    stored = images;
    return change;
}

void StoreCareer(Call& call, const QString& text)
{
    const auto stats = Required(PlainJson::TryRead<UserCareerStats>(text));
    Require(Count(stats.Entries) <= MostCareerLines && Count(stats.UnlockedTournaments) <= MostCompetitions);
    call.Caller().careerStats->stats = stats;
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

/// A match is booked for the one fixture of the user that the upload ends. One that ends none is the day of a match
/// that was booked before, sent again after its reply was lost: it pays nothing.
void SettleMatch(Call& call, const EndMatchDataStruct& upload, const SeasonChange& change)
{
    Require(upload.competitions.has_value() && Count(change.userResults) <= 1);
    if (change.userResults.empty())
        return;
    RequireReported(upload, change.userResults.front(), call.Caller().deviceId);
    MatchSettlement(call, upload, change.finished).Run();
    for (const auto& competition : change.finished)
        call.Document<PaidFinishes>().ids.push_back(competition->Id);
}

/// A match, a new season or a migrated career. A member that is absent changes nothing.
QString StoreUpload(Call& call)
{
    const auto upload = call.Payload<EndMatchDataStruct>();
    const QString digest = QCryptographicHash::hash(call.request.data.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (std::exchange(call.Document<LastSeasonUpload>().digest, digest) == digest)
        return Wallet::Reply(call.Caller());

    const SeasonChange change = upload.competitions ? StoreCompetitions(call, *upload.competitions) : SeasonChange{};
    if (!upload.careerStats.isEmpty())
        StoreCareer(call, upload.careerStats);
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
