#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "match/analysis/AnalyzePrices.h"
#include "net/records/JobRequest.h"
#include "server/Wallet.h"

/// The analyses themselves are kept on the device. The server only knows when those that were started end, which is
/// enough to tell that a finish has been paid for already.
struct RunningAnalysis {
    AnalyzeType level = {};
    std::int64_t due = 0;
};
BOOST_DESCRIBE_STRUCT(RunningAnalysis, (), (level, due))

struct AnalysesDocument {
    std::vector<RunningAnalysis> running;
    /// The payload of the last finish, until the next start.
    QString lastFinish;
};
BOOST_DESCRIBE_STRUCT(AnalysesDocument, (), (running, lastFinish))

namespace {

/// How far the game's clock and the server's may be apart, a request's journey included.
constexpr TimeSpan ClockSlack = TimeSpan::Minutes(2);

/// How far the seconds left that the game names for a finish may stray from the server's own count. The game counts
/// down by whole seconds, so it lags a little; more than this and the server's count sets the price.
constexpr double FinishSlackSeconds = 10;

AnalysesDocument& Analyses(Call& call)
{
    AnalysesDocument& analyses = call.Document<AnalysesDocument>();
    std::erase_if(analyses.running, [&](const RunningAnalysis& analysis) { return analysis.due <= call.now.ticks; });
    return analyses;
}

/// The request names no fixture, so its repeat cannot be told from the start of another analysis.
QString StartAnalysis(Call& call)
{
    const AnalyzeType level = Required(EnumParser<AnalyzeType>::TryParse(call.Payload<QString>()));
    Wallet::Charge(call.Caller(), ResourceType::AnalyzeToken, AnalyzePrices::AnalyzeInitialCost(level));

    AnalysesDocument& analyses = Analyses(call);
    analyses.running.push_back({level, (call.now + TimeSpan::Seconds(AnalyzePrices::DurationSeconds())).ticks});
    analyses.lastFinish.clear();
    return Wallet::Reply(call.Caller());
}

double SecondsLeft(const RunningAnalysis& analysis, DateTime now)
{
    return (DateTime{analysis.due} - now).TotalSeconds();
}

/// Ends the analysis of that level whose time left is nearest to the request's, at the price of its own time left.
QString FinishAnalysis(Call& call)
{
    const auto job = call.Payload<JobRequest<double>>();
    const AnalyzeType level = Required(EnumParser<AnalyzeType>::TryParse(job.priceType));
    AnalysesDocument& analyses = Analyses(call);
    const auto meant = std::ranges::min_element(analyses.running, {}, [&](const RunningAnalysis& analysis) {
        return std::pair{analysis.level != level, std::abs(SecondsLeft(analysis, call.now) - job.value)};
    });

    if (meant != analyses.running.end() && meant->level == level && call.request.data != analyses.lastFinish) {
        const double counted = SecondsLeft(*meant, call.now);
        const double secondsLeft = std::clamp(job.value, counted - FinishSlackSeconds, counted + FinishSlackSeconds);
        Wallet::Charge(call.Caller(), ResourceType::Gem, AnalyzePrices::FinishCost(secondsLeft));
        analyses.running.erase(meant);
        analyses.lastFinish = call.request.data;
    }
    return Wallet::Reply(call.Caller());
}

/// The request names the next due time as the game reckons it, so a repeat finds that time stored and gains nothing.
QString ClaimFreeToken(Call& call)
{
    const std::int64_t named = call.Payload<JobRequest<std::int64_t>>().value;
    std::int64_t& due = call.Caller().gameTimers->freeAnalyzeTokenTime;
    if (due > call.now.ticks) {
        const bool isRepeat = named >= due - ClockSlack.ticks && named <= due + ClockSlack.ticks;
        Require(isRepeat, "زمان برداشت توکن رایگان فرا نرسیده است.");
        return Wallet::Reply(call.Caller());
    }
    due = (call.now + TimeSpan::Minutes(GameValues::Get().freeAnalyzeTokenTime)).ticks;
    Wallet::Credit(call.Caller(), ResourceType::AnalyzeToken, 1);
    return Wallet::Reply(call.Caller());
}

} // namespace

void AddAnalysisHandlers(HandlerTable& table)
{
    table.Add("RequestToStartAanalyze", StartAnalysis);
    table.Add("RequestToForceFinishAanalyze", FinishAnalysis);
    table.Add("RequestToUpdateFreeAnalyzeTokenTime", ClaimFreeToken);
}
