#include "server/handlers/Handlers.h"

#include "net/records/EndMatchRecords.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/Wallet.h"
#include "server/season/MatchSettlement.h"

#include <QCryptographicHash>

/// Tells the repeat of an upload whose reply was lost from a new one.
struct LastSeasonUpload {
    QString digest;
};
BOOST_DESCRIBE_STRUCT(LastSeasonUpload, (), (digest))

namespace {

// Well above what a season and a career can hold.
constexpr int MostCompetitions = 16;
constexpr int MostCareerLines = 100;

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

/// Returns those that were still running in the stored season and have now finished.
Competitions StoreCompetitions(Call& call, const OrderedMap<QString>& images)
{
    Require(Count(images) <= MostCompetitions);
    OrderedMap<QString>& stored = call.Document<ServerCompetitionsResponse>().competitions;

    Competitions finished;
    for (const auto& [id, image] : images) {
        const QString* before = stored.Find(id);
        if (before && *before == image)
            continue;
        const auto competition = ReadImage(id, image);
        if (competition->IsFinished && before && !ReadImage(id, *before)->IsFinished)
            finished.push_back(competition);
    }
    stored = images;
    return finished;
}

void StoreCareer(Call& call, const QString& text)
{
    const auto stats = Required(PlainJson::TryRead<UserCareerStats>(text, WireLimits::PayloadValues));
    Require(Count(stats.Entries) <= MostCareerLines && Count(stats.UnlockedTournaments) <= MostCompetitions);
    call.Caller().careerStats->stats = stats;
}

/// A match, a new season or a migrated career. A member that is absent changes nothing.
QString StoreUpload(Call& call)
{
    const auto upload = call.Payload<EndMatchDataStruct>();
    const QString digest = QCryptographicHash::hash(call.request.data.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (std::exchange(call.Document<LastSeasonUpload>().digest, digest) == digest)
        return Wallet::Reply(call.Caller());

    const Competitions finished = upload.competitions ? StoreCompetitions(call, *upload.competitions) : Competitions{};
    if (!upload.careerStats.isEmpty())
        StoreCareer(call, upload.careerStats);
    if (!upload.matchStats.isEmpty())
        MatchSettlement(call, upload, finished).Run();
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
