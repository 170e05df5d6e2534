/*
 * Pairs each reader of outside bytes with a function that feeds it input and with well-formed
 * seeds. An Error thrown by a reader passes out of run as a plain refusal, while Ensure throws
 * std::logic_error when a promised property fails. The envelope, records and save seeds come from
 * one registered TestServer.
 */
#include "support/FuzzTargets.h"

#include "core/model/DataStruct.h"
#include "engine/codec/DeflateCompressor.h"
#include "engine/codec/Rijndael.h"
#include "engine/text/Markup.h"
#include "season/store/CompetitionSerializer.h"
#include "support/SampleCompetitions.h"
#include "support/TestServer.h"

#include <QRegularExpression>

namespace {

/// A broken promise, which unlike an Error is a finding.
void Ensure(bool condition, const char* promise)
{
    if (!condition)
        throw std::logic_error(promise);
}

FuzzTarget Envelope(const std::shared_ptr<TestServer>& server)
{
    // The captured pointer keeps the server alive after FuzzTargets returns, and all runs of this
    // target share it.
    const auto run = [server](const QByteArray& bytes) {
        server->Core().HandleBody(bytes);
        // Compressing here lets the seeds stay plain JSON, which can be mutated without spoiling
        // the compression around it.
        const ResponseStruct reply = server->Core().HandleBody(DeflateCompressor::CompressBytesV2(bytes)).reply;
        Ensure(reply.code != 500, "a bad request is refused, and does not make the server fail");
    };
    FuzzTarget target{.run = run};
    for (const QString& name : server->Core().RequestNames()) {
        const RequestStruct request{.uri = name,
                                    .data = R"({"price":5,"priceType":"Gem","value":{"Item1":1,"Item2":"a"}})",
                                    .deviceId = server->device,
                                    .apiToken = TestServer::ApiToken};
        target.seeds.push_back(Json::Write(request).toUtf8());
    }
    return target;
}

FuzzTarget Records(const Account& account)
{
    const auto run = [](const QByteArray& bytes) {
        // The input is not compared, as good JSON may differ in spacing or key order; only the two
        // written forms must match.
        const QString written = Json::Write(Json::Read<GetUserAccountResponseV3>(QString::fromUtf8(bytes)));
        const auto again = Json::TryRead<GetUserAccountResponseV3>(written);
        Ensure(again && Json::Write(*again) == written, "what was written reads back the same");
    };
    return {run, {Json::Write(account.Record()).toUtf8()}};
}

FuzzTarget Save(const Account& account)
{
    const auto run = [](const QByteArray& bytes) {
        Rijndael::Decrypt(bytes, "0123456789abcdef");
        PlainJson::Write(PlainJson::Read<DataStruct>(QString::fromUtf8(bytes)));
    };
    DataStruct data;
    data.squad = Squad::FromServer(*account.squad);
    data.squad.players.resize(2);
    data.analyzedMatches.list.SetValue("match", {});
    return {run, {PlainJson::Write(data).toUtf8()}};
}

FuzzTarget CompetitionImage()
{
    using namespace SampleCompetitions;
    using namespace CompetitionSerializer;
    const auto run = [](const QByteArray& bytes) {
        const auto competition = Deserialize(bytes);
        // An image that gets past Deserialize must also bear being played to its end, queried and
        // written back, even if it has no team "A".
        EndOpenMatches(*competition);
        competition->TryFinish();
        competition->GetTeamPosition("A");
        Serialize(*competition);
    };
    return {run, {Serialize(*League(4)), Serialize(*Cup(8)), Serialize(*SampleCompetitions::Tournament())}};
}

FuzzTarget TextMarkup()
{
    const auto run = [](const QByteArray& bytes) {
        static const QRegularExpression ours(R"(<font( color="#\w{6}"| size="\d")?>|</font>|</?b>|<br>)");
        const QString text = QString::fromUtf8(bytes);
        // Allowed tags are stripped and any '<' left over fails: <font color="#20A8FF"> vanishes,
        // but a surviving <img src=x> would not. A font tag with both color and size would fail
        // too.
        Ensure(!Markup::ToStyledText(text).remove(ours).contains('<'), "only the game's own tags get through");
        Ensure(!Markup::ToStyledText(Markup::Escape(text)).remove("<br>").contains('<'), "escaped text holds no tag");
    };
    return {run, {"<color=#20A8FF>+12%</color> <size=26><b>سلام</b>\n<br><img src=x>"}};
}

} // namespace

std::map<QString, FuzzTarget> FuzzTargets()
{
    const auto server = std::make_shared<TestServer>();
    // The device is named before Register, and Register comes before Stored, whose account must
    // have a squad for the save seed.
    server->device = "fuzzer";
    server->Register();
    return {
        {"envelope", Envelope(server)},   {"records", Records(server->Stored())},
        {"save", Save(server->Stored())}, {"competition", CompetitionImage()},
        {"markup", TextMarkup()},
    };
}
