#include "bench/Budget.h"
#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "core/data/DataManager.h"
#include "engine/base/Random.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "support/LiveMatch.h"
#include "support/LivePlay.h"
#include "support/MatchScene.h"
#include "support/SampleCompetitions.h"
#include "support/SampleWorld.h"
#include "support/ScriptedUser.h"

namespace {

/// VELQUARIN_LIVE_MATCHES changes the size of every sample.
int SampleSize()
{
    constexpr int Usual = 300;
    const int asked = qEnvironmentVariableIntValue("VELQUARIN_LIVE_MATCHES");
    return asked > 0 ? asked : Usual;
}

constexpr int Overall = 70;
/// Few shots in football come from further out than this.
constexpr float FarMetres = 25;

/// What a sample of matches came to, a match on average, with draws as a share.
struct Figures {
    int matches = 0;
    double goals = 0;
    double shots = 0;
    double shotsOnTarget = 0;
    double saves = 0;
    double corners = 0;
    double passes = 0;
    double passesCompleted = 0;
    double fouls = 0;
    double tackles = 0;
    double draws = 0;
    /// For the first side, which is the user's when he plays.
    double wins = 0;
    double losses = 0;
    /// In any match, in seconds of play.
    double longestDuel = 0;
    /// Of the shots that were watched.
    double shotsInsideArea = 0;
    double shotsFromAfar = 0;
    double goalsScored = 0;
    double goalsInsideArea = 0;

    void Add(const MatchSimulatorVisual& sim, bool firstIsHome, const WatchedMatch& watched)
    {
        const SideStatistics& home = sim.stats.home;
        const SideStatistics& away = sim.stats.away;
        const MatchScore score = sim.score;
        ++matches;
        goals += score.home + score.away;
        shots += home.shots + away.shots;
        shotsOnTarget += home.shotsOnTarget + away.shotsOnTarget;
        saves += home.saves + away.saves;
        corners += home.corners + away.corners;
        passes += home.passesAttempted + away.passesAttempted;
        passesCompleted += home.passesCompleted + away.passesCompleted;
        fouls += home.fouls + away.fouls;
        tackles += home.tackles + away.tackles;
        draws += score.IsLevel();
        const int margin = firstIsHome ? score.home - score.away : score.away - score.home;
        wins += margin > 0;
        losses += margin < 0;
        longestDuel = std::max(longestDuel, watched.longestDuel);
        for (const TakenShot& shot : watched.shots) {
            shotsInsideArea += shot.isInsideArea;
            shotsFromAfar += shot.metresOut > FarMetres;
            goalsScored += shot.isScored;
            goalsInsideArea += shot.isScored && shot.isInsideArea;
        }
    }

    double PerMatch(double total) const { return total / matches; }
    double Percent(double part, double whole) const { return whole > 0 ? 100 * part / whole : 0; }
};

/// The matches are seeded by their numbers, so that every pace plays the same ones.
constexpr std::uint64_t FirstSeed = 1000;

Figures PlayEqualSides(LivePace pace)
{
    Figures figures;
    for (int index = 0; index < SampleSize(); ++index) {
        Random::Seed(FirstSeed + index);
        const auto first = LiveMatch::ComputerTeam(Overall, index % 8);
        const auto second = LiveMatch::ComputerTeam(Overall, 8 + index % 7);
        const bool firstIsHome = index % 2 == 0;
        LiveMatch::Start(firstIsHome ? LiveMatch::Between(first, second) : LiveMatch::Between(second, first));
        figures.Add(MatchSimulatorVisual::Ins(), firstIsHome, LivePlay::PlayOut(pace));
    }
    return figures;
}

/// A new eleven of the user's for every match, as seasoned as the computer side that he meets and in the formation
/// that it plays.
Figures PlayUser(ScriptedUser* user)
{
    constexpr int SeasonedLevel = 18;
    constexpr FormationType ComputerFormation = FormationType::C_532A;
    Figures figures;
    for (int index = 0; index < SampleSize(); ++index) {
        Random::Seed(FirstSeed + index);
        DataManager::data->team.formationType = ComputerFormation;
        DataManager::data->squad.players = LiveMatch::Players(DataManager::data->team.formationType, Overall);
        for (const PlayerPtr& player : DataManager::data->squad.players)
            player->level = Random::Range(SeasonedLevel, Player::MaxLevel + 1);
        const auto computer = LiveMatch::ComputerTeam(Overall, index % 8);
        const bool userIsHome = index % 2 == 0;
        LiveMatch::Start(userIsHome ? LiveMatch::Between(LiveMatch::UserTeam(), computer)
                                    : LiveMatch::Between(computer, LiveMatch::UserTeam()));
        figures.Add(MatchSimulatorVisual::Ins(), userIsHome, LivePlay::PlayOut({}, user));
    }
    return figures;
}

/// The most goals a match that a sample may average: a user who steers his side makes more of its chances.
constexpr double MostGoals = 3.0;
constexpr double MostGoalsOfAUser = 3.6;

/// Shots, their conversion and the keepers' saves follow from where the shots are taken. A shot from inside the area
/// is on target nine times in ten, and the save roll gives a keeper of 70 there about 45 %, so such a shot scores about
/// 45 % of the time. With most shots from the area, 2.3 to 3 goals a match come from about seven shots: the ranges
/// below are what the shot and save rules allow beside that, not the 25 shots and 11 % of a league match.
void ReportPlay(const QString& sample, const Figures& figures, double mostGoals = MostGoals)
{
    const auto line = [&](const QString& what) { return sample + ": " + what; };
    Budget::ReportWithin(line("goals a match"), figures.PerMatch(figures.goals), 2.3, mostGoals, "");
    Budget::ReportWithin(line("shots a match"), figures.PerMatch(figures.shots), 6, 10, "");
    Budget::ReportWithin(line("shots scored"), figures.Percent(figures.goals, figures.shots), 30, 50, "%");
    Budget::ReportWithin(line("shots on target a match"), figures.PerMatch(figures.shotsOnTarget), 4, 9, "");
    Budget::ReportWithin(line("shots on target saved"), figures.Percent(figures.saves, figures.shotsOnTarget), 40, 100,
                         "%");
    Budget::ReportWithin(line("corners a match"), figures.PerMatch(figures.corners), 0.3, 3, "");
    Budget::ReportWithin(line("shots from inside the area"), figures.Percent(figures.shotsInsideArea, figures.shots),
                         55, 100, "%");
    Budget::Report(line("shots from beyond 25 m"), figures.Percent(figures.shotsFromAfar, figures.shots), 10, "%");
    Budget::ReportWithin(line("goals from inside the area"),
                         figures.Percent(figures.goalsInsideArea, figures.goalsScored), 75, 100, "%");
    Budget::ReportWithin(line("passes a match"), figures.PerMatch(figures.passes), 40, 100, "");
    Budget::ReportWithin(line("passes completed"), figures.Percent(figures.passesCompleted, figures.passes), 70, 95,
                         "%");
    Budget::ReportWithin(line("fouls a match"), figures.PerMatch(figures.fouls), 2, 12, "");
    Budget::ReportWithin(line("tackles a match"), figures.PerMatch(figures.tackles), 5, 40, "");
    Budget::ReportWithin(line("draws"), figures.Percent(figures.draws, figures.matches), 20, 30, "%");
    Budget::Report(line("longest duel"), figures.longestDuel, 3, "s");
}

/// Goals, shots, where they were taken from and passes of a sample, against those of another.
void ReportAgreement(const QString& sample, const Figures& figures, const Figures& reference)
{
    const auto differs = [](double figure, double of) { return of > 0 ? 100 * std::abs(figure - of) / of : 0; };
    const double most =
        std::max({differs(figures.goals, reference.goals), differs(figures.shots, reference.shots),
                  differs(figures.shotsInsideArea, reference.shotsInsideArea),
                  differs(figures.shotsFromAfar, reference.shotsFromAfar), differs(figures.passes, reference.passes)});
    Budget::Report(sample + ": goals, shots, their places and passes off those at x1, 60 a second", most, 3, "%");
}

void MeasureLiveFootball()
{
    const MatchScene scene;
    const auto sample = [](LivePace pace) {
        return QString("%1 live matches at x%2, %3 frames a second")
            .arg(SampleSize())
            .arg(pace.speed)
            .arg(std::lround(1 / pace.frameSeconds));
    };
    const LivePace usual;
    const Figures reference = PlayEqualSides(usual);
    ReportPlay(sample(usual), reference);
    for (const LivePace pace : {LivePace{.speed = 2}, LivePace{.speed = 4}, LivePace{.frameSeconds = 1.0 / 30},
                                LivePace{.frameSeconds = 1.0 / 120}, LivePace{.frameSeconds = 1.0 / 30, .speed = 4}}) {
        const Figures figures = PlayEqualSides(pace);
        ReportPlay(sample(pace), figures);
        ReportAgreement(sample(pace), figures, reference);
    }
}

void MeasureScriptedUser()
{
    const MatchScene scene;
    const Figures unsteered = PlayUser(nullptr);
    ScriptedUser user;
    const Figures steered = PlayUser(&user);
    const QString sample = QString("%1 live matches of a scripted user").arg(SampleSize());
    ReportPlay(sample, steered, MostGoalsOfAUser);
    // He wins more often than he loses, but far from always, and more often than his side does by itself. The same
    // seeds play both samples, so what he changes stands out of less noise than two samples of 300 would have.
    const double won = steered.Percent(steered.wins, steered.matches);
    const double lost = steered.Percent(steered.losses, steered.matches);
    Budget::ReportWithin(sample + ": won", won, lost + 10, 70, "%");
    Budget::Report(sample + ": lost", lost, 35, "%");
    Budget::ReportWithin("The same matches without him: won", unsteered.Percent(unsteered.wins, unsteered.matches), 0,
                         won - 3, "%");
    Budget::ReportWithin("The same matches without him: lost", unsteered.Percent(unsteered.losses, unsteered.matches),
                         lost + 1, 100, "%");
}

/// Equal computer sides with random formations and tactics and no coaches, as its model is tested.
void MeasureHeadlessFootball()
{
    constexpr int Matches = 10'000;
    SampleWorld::Load();
    Random::Seed(FirstSeed);
    const auto league = SampleCompetitions::League(2);
    double goals = 0;
    double draws = 0;
    for (int index = 0; index < Matches; ++index) {
        for (const auto& team : league->Teams) {
            team->FormationType = FormationManager::GetRandomFormation();
            team->TacticType = TacticManager::GetRandomTactic();
            team->HeadCoach = "nobody";
        }
        CompactMatchData match = *league->Matches[0];
        MatchSimulatorEngine().Simulate(*league, match, 0, true);
        goals += match.HomeGoal + match.AwayGoal;
        draws += match.IsDraw();
    }
    const QString sample = QString("%1 headless matches").arg(Matches);
    Budget::ReportWithin(sample + ": goals a match", goals / Matches, 2.45, 2.65, "");
    Budget::ReportWithin(sample + ": draws", 100 * draws / Matches, 25, 29, "%");
}

const Budget liveFootball("live football", MeasureLiveFootball);
const Budget scriptedUser("live football of a scripted user", MeasureScriptedUser);
const Budget headlessFootball("headless football", MeasureHeadlessFootball);

} // namespace
