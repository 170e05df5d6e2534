#include "server/season/CompetitionProgress.h"

#include "engine/base/Lists.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "season/career/CompetitionListProvider.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/SeasonClubs.h"
#include "season/competitions/TournamentCompetition.h"
#include "season/reference/CompetitionConfigManager.h"
#include "server/Refusal.h"

#include <set>

namespace {

constexpr char OtherForm[] =
    "تیم‌ها یا برنامه بازی‌های این رقابت با تنظیمات بازی یکی نیست.";
constexpr char OtherDates[] =
    "تاریخ بازی‌های این رقابت با تقویم فصل یکی نیست: فاصله دورها را تعداد تیم‌های لیگ فصل تعیین می‌کند.";

/// Its kick-off aside, which has a refusal of its own.
bool IsSameFixture(const CompactMatchData& kept, const CompactMatchData& sent)
{
    return std::tie(kept.MatchIndex, kept.HomeId, kept.AwayId, kept.Stage, kept.GroupIndex) ==
           std::tie(sent.MatchIndex, sent.HomeId, sent.AwayId, sent.Stage, sent.GroupIndex);
}

bool HasSameScore(const CompactMatchData& kept, const CompactMatchData& sent)
{
    return sent.IsEnded && std::pair(kept.HomeGoal, kept.AwayGoal) == std::pair(sent.HomeGoal, sent.AwayGoal);
}

bool IsUsers(const CompactMatchData& fixture, const QString& userId)
{
    return fixture.HomeId == userId || fixture.AwayId == userId;
}

/// As the headless engine plays it: a fixture of a cup, or of a tournament's bracket, is never left level.
bool NeedsWinner(const Competition& competition, const CompactMatchData& fixture)
{
    return competition.Type == CompetitionType::Knockout ||
           (competition.Type == CompetitionType::Tournament && fixture.Stage == TournamentCompetition::BracketStage);
}

/// The format of the competition, and how far its bracket has gone.
std::vector<int> Shape(const Competition& competition)
{
    if (const auto* league = dynamic_cast<const LeagueCompetition*>(&competition))
        return {league->TotalRounds};
    if (const auto* cup = dynamic_cast<const KnockoutCompetition*>(&competition))
        return {cup->InitialTeamCount, cup->CurrentRound};
    const auto& tournament = dynamic_cast<const TournamentCompetition&>(competition);
    const GroupStageConfig& groups = tournament.GroupConfig;
    const KnockoutStageConfig& bracket = tournament.KnockoutConfig;
    return {groups.NumberOfGroups,
            groups.TeamsPerGroup,
            groups.HomeAndAway,
            groups.QualifiersPerGroup,
            bracket.BracketSize,
            bracket.TwoLegged,
            tournament.GroupDrawSeed(),
            tournament.CurrentKnockoutRound(),
            tournament.KnockoutMatchStartIndex()};
}

/// The same competition with the same teams in the same order. The user's club may have changed, as a switch does.
void RequireSameField(const Competition& kept, const Competition& sent)
{
    Require(kept.Id == sent.Id && kept.Type == sent.Type && kept.SubType() == sent.SubType());
    const auto uids = [](const Competition& competition) {
        return Map(competition.Teams, [](const auto& team) { return team->TeamUniqueId; });
    };
    Require(uids(kept) == uids(sent));
}

const CompetitionConfigDto& FormatOf(const Competition& competition)
{
    return Required(CompetitionConfigManager::Data(competition.Type, competition.SubType()));
}

std::vector<QString> SortedNames(const SeasonClubs::Clubs& clubs)
{
    return SortedBy(Map(clubs, &TeamData::name_en), std::identity());
}

/// The rivals that the configuration may give the competition, each set sorted by name.
std::vector<std::vector<QString>> AdmittedRivals(const Competition& sent, const QString& userTeamId)
{
    if (const auto* league = dynamic_cast<const LeagueCompetition*>(&sent))
        return {SortedNames(SeasonClubs::LeagueRivals(league->LeagueType, userTeamId))};
    if (const auto* cup = dynamic_cast<const KnockoutCompetition*>(&sent)) {
        // Two leagues may share a cup, and each fills it with clubs of its own.
        std::vector<std::vector<QString>> fields;
        for (const LeagueType league : CompetitionListProvider::GetPlayableLeagues()) {
            if (CompetitionEntryRules::GetCupForLeague(league) == cup->CupType)
                fields.push_back(SortedNames(SeasonClubs::CupRivals(league, FormatOf(sent).BracketSize, userTeamId)));
        }
        return fields;
    }
    const auto& tournament = dynamic_cast<const TournamentCompetition&>(sent);
    return {SortedNames(
        SeasonClubs::TournamentRivals(tournament.TournamentType, FormatOf(sent).MaxTournamentTeam(), userTeamId))};
}

/// The user once, and beside the user the clubs, or nations, of the configuration.
void RequireClubs(const Competition& sent, const QString& userId)
{
    const auto uids = Map(sent.Teams, [](const auto& team) { return team->TeamUniqueId; });
    Require(std::set(uids.begin(), uids.end()).size() == uids.size());
    const auto user = Required(FindIf(sent.Teams, [&](const auto& team) { return team->TeamUniqueId == userId; }));

    std::vector<QString> rivals;
    for (const auto& team : sent.Teams) {
        if (team != user)
            rivals.push_back(team->TeamId);
    }
    Require(Contains(AdmittedRivals(sent, user->TeamId), SortedBy(rivals, std::identity())));
}

std::shared_ptr<CompactMatchData> Unplayed(const CompactMatchData& fixture)
{
    return std::make_shared<CompactMatchData>(CompactMatchData::Create(fixture.MatchIndex, fixture.HomeId,
                                                                       fixture.AwayId, DateTime{fixture.BeginTimeStamp},
                                                                       fixture.Stage, fixture.GroupIndex));
}

/// A cup's first round is drawn at random, so it can only be checked: every team once, all on one day.
std::shared_ptr<Competition> NewCup(const KnockoutCompetition& sent)
{
    const int teamCount = Count(sent.Teams);
    Require(sent.CurrentRound == 0 && sent.InitialTeamCount == teamCount && Count(sent.Matches) * 2 == teamCount);
    std::set<QString> drawn;
    for (const auto& tie : sent.Matches) {
        Require(tie->MatchIndex == 0 && tie->Stage == 0 && tie->GroupIndex == 0);
        Require(tie->BeginTimeStamp == sent.Matches.front()->BeginTimeStamp);
        Require(drawn.insert(tie->HomeId).second && drawn.insert(tie->AwayId).second);
    }
    for (const QString& id : drawn)
        Require(sent.GetTeam(id) != nullptr);
    const Fixtures unplayed = Map(sent.Matches, [](const auto& tie) { return Unplayed(*tie); });
    return std::make_shared<KnockoutCompetition>(sent.Teams, sent.CupType, 0, teamCount, unplayed);
}

std::shared_ptr<Competition> NewTournament(const TournamentCompetition& sent, DateTime firstKickOff,
                                           int leagueTeamCount)
{
    const CompetitionConfigDto& format = FormatOf(sent);
    return std::make_shared<TournamentCompetition>(
        sent.Teams,
        GroupStageConfig{format.NumberOfGroups, format.TeamsPerGroup, format.HomeAndAway, format.QualifiersPerGroup},
        KnockoutStageConfig{format.BracketSize, format.BracketTwoLegged}, firstKickOff, sent.TournamentType,
        leagueTeamCount, sent.GroupDrawSeed());
}

/// From the first kick-off that the game sent, each later one by the season's rules.
std::shared_ptr<Competition> MadeLike(const Competition& sent, int leagueTeamCount)
{
    Require(!sent.Matches.empty());
    const DateTime firstKickOff{sent.Matches.front()->BeginTimeStamp};
    if (const auto* league = dynamic_cast<const LeagueCompetition*>(&sent))
        return std::make_shared<LeagueCompetition>(sent.Teams, league->LeagueType, firstKickOff);
    if (const auto* cup = dynamic_cast<const KnockoutCompetition*>(&sent))
        return NewCup(*cup);
    return NewTournament(dynamic_cast<const TournamentCompetition&>(sent), firstKickOff, leagueTeamCount);
}

} // namespace

CompetitionProgress::Ended CompetitionProgress::PlayInto(Competition& kept, const Competition& sent,
                                                         const QString& userId, int leagueTeamCount)
{
    RequireSameField(kept, sent);
    const bool wasFinished = kept.IsFinished;
    Ended ended;
    std::size_t next = 0;
    do {
        for (; next < kept.Matches.size(); ++next) {
            Require(next < sent.Matches.size());
            CompactMatchData& own = *kept.Matches[next];
            const std::shared_ptr<CompactMatchData>& theirs = sent.Matches[next];
            Require(IsSameFixture(own, *theirs));
            // A kept fixture keeps the kick-off by which its day comes, and a new round has the one of the rules.
            Require(own.BeginTimeStamp == theirs->BeginTimeStamp, OtherDates);
            if (own.IsEnded) {
                Require(HasSameScore(own, *theirs));
            } else if (theirs->IsEnded) {
                own = *theirs;
                if (IsUsers(own, userId)) {
                    ended.user.push_back(theirs);
                } else {
                    Require(MatchSimulatorEngine::CanEndWith({own.HomeGoal, own.AwayGoal}, NeedsWinner(kept, own)));
                    ended.computerKickOffs.push_back(DateTime{own.BeginTimeStamp});
                }
            }
        }
        // The game makes the next round as soon as one has ended, or else when it next loads the season.
    } while (sent.Matches.size() > kept.Matches.size() && kept.TryAdvance(leagueTeamCount));

    Require(kept.Matches.size() == sent.Matches.size());
    Require(!wasFinished || sent.IsFinished);
    if (sent.IsFinished)
        Require(kept.TryFinish());
    Require(Shape(kept) == Shape(sent));
    return ended;
}

std::shared_ptr<Competition> CompetitionProgress::NewForm(const Competition& sent, const QString& userId,
                                                          int leagueTeamCount)
{
    try {
        RequireClubs(sent, userId);
        std::shared_ptr<Competition> form = MadeLike(sent, leagueTeamCount);
        form->Id = sent.Id;
        return form;
    } catch (const Error&) {
        // The configuration lacks the competition, or the teams cannot make it.
        throw Refusal(OtherForm);
    }
}
