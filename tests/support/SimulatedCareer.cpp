/*
 * Plays a club's seasons against a test server, with the habits it is given, and notes in `story`
 * how the team, the wallet and the results develop. The server's account is what counts: Try sends
 * a request and Refresh then rebuilds both `_account` and DataManager's data, so a value read
 * before a request may be out of date after it. PlaySeason plays day after day, and each session
 * claims, spends, picks the line-up and plays. Matches are played on this side and then uploaded.
 * Once `story.stuck` is set, the loops of season, day and session end.
 */
#include "support/SimulatedCareer.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/squad/SquadPrices.h"
#include "club/stadium/StadiumCatalogue.h"
#include "club/stadium/StadiumRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/config/GameValues.h"
#include "core/config/ShopCooldowns.h"
#include "core/data/DataManager.h"
#include "core/model/DataStruct.h"
#include "core/players/PlayersHolder.h"
#include "core/util/GameClock.h"
#include "economy/packs/Pack.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "net/records/EndMatchRecords.h"
#include "net/records/JobRequest.h"
#include "season/aftermatch/MatchSquadStaminaManager.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CompetitionListProvider.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/SeasonPlan.h"
#include "season/flow/NewSeason.h"
#include "season/reference/TeamDataHolder.h"
#include "season/store/CompetitionSerializer.h"
#include "support/LivePlay.h"
#include "support/SampleWorld.h"

namespace {

constexpr auto UploadRequest = "RequestToUpdatePlayerDataAfterEndMatchV6";

constexpr double MinutesPerDay = 24 * 60;
/// A match skipped to its end, or one watched live at the usual pace, with its line-up and rewards.
constexpr double MinutesPerMatch = 3;
constexpr double MinutesPerLiveMatch = 6;

/// While the user has played no more matches than this, both match engines lean his way.
constexpr int LastBeginnerMatch = 5;

/// Kept back for two refills of energy, so that a day's play is never cut short for want of gems.
constexpr int GemReserve = 40;
/// Kept back for resting the starters.
constexpr int CoinReserve = 1500;
/// Below this, a starter is rested before the match.
constexpr int TiredStamina = 70;
/// What a season could never reach: the server pays each match by its own rules and no more.
constexpr int Plenty = 1'000'000;

/// The packs that are worth gems, the best first. A basic pack's players seldom make the team.
const QStringList PaidPacks = {"legends", "equals", "iran", "rising"};
/// The facilities that are bought level by level; the ticket price is set, not bought.
constexpr std::array Facilities{StadiumMenuType::PitchQuality, StadiumMenuType::Capacity, StadiumMenuType::Parking,
                                StadiumMenuType::Shop, StadiumMenuType::Sponser};

/// Opened for videos whenever they are offered.
const QStringList VideoPacks = {"basic", "rising"};

/// The smallest level-up button that reaches the player's next level, or else the largest.
int LevelUpButton(const Player& player)
{
    const int missing = player.NeededXp() - player.xp;
    // Takes the first amount that is enough, so it counts on the list rising. Were the amounts
    // 100, 500 and 1000, a player who lacks 300 would get 500, and one who lacks 2000 would get
    // 1000.
    const int* enough = FindIf(SquadPrices::LevelUpAmounts, [&](int amount) { return amount >= missing; });
    return enough ? *enough : SquadPrices::LevelUpAmounts.back();
}

/// What a match of the user's brings him in a league's table.
int Points(const CompactMatchData& match)
{
    constexpr int ForAWin = 3;
    const int margin = match.PlayerGoal() - match.PlayerGoalRecived();
    return margin > 0 ? ForAWin : margin == 0 ? 1 : 0;
}

bool IsFirstLeague(const Competition& competition)
{
    // The type is tested first because the static cast is valid only for a league; for a knockout
    // the right side is never reached.
    return competition.Type == CompetitionType::League &&
           static_cast<const LeagueCompetition&>(competition).LeagueType == SimulatedCareer::FirstLeague;
}

} // namespace

SimulatedCareer::SimulatedCareer(std::uint64_t seed, Habits habits) : _habits(habits)
{
    // Seeded before anything is loaded or drawn, so that the random choices that follow in this
    // process start from the given seed.
    Random::Seed(seed);
    SampleWorld::Load();
    if (_habits.playsLive)
        _liveScene.emplace();
    else
        _scene.Add<GamePlanSquadManager>();
    // The account must exist before Refresh can read it, and Refresh must fill DataManager's data
    // before the eleven can be rated.
    _server.Register();
    Refresh();
    _config = _server.Config();
    story.drawnOverall = ElevenOverall();
    // The welcome pack's free ten, as every new club opens it first.
    OpenPack("starter_2", PackPriceType::X10);
    PickLineUp();
    story.welcomedOverall = ElevenOverall();
}

double SimulatedCareer::MatchMinutes() const
{
    return _habits.playsLive ? MinutesPerLiveMatch : MinutesPerMatch;
}

int SimulatedCareer::ElevenOverall()
{
    // The divisor stays the full number of starters even if fewer are on the board, so an empty
    // place pulls the figure down.
    return DataManager::data->squad.FormationOverall() / Player::StarterCount;
}

void SimulatedCareer::Refresh()
{
    // The record is the base, and the stadium, staff, timers and career statistics are then set
    // from their own parts of the account. DataManager gets a new object rather than a changed
    // one, so a player taken from the old one keeps his old values.
    _account = _server.Stored();
    DataStruct data = DataStruct::FromServer(_account.Record());
    data.facility.stadium = *_account.stadium;
    data.facility.staff = *_account.staff;
    data.timers = *_account.gameTimers;
    data.careerStats = *_account.careerStats;
    DataManager::data = std::make_shared<DataStruct>(std::move(data));
}

bool SimulatedCareer::Try(const QString& request, const QString& payload)
{
    // The account is read again after a refusal too, so that callers go on from what the server
    // holds and not from what they asked for.
    const bool isDone = !_server.Send(request, payload).IsFailure();
    Refresh();
    return isDone;
}

void SimulatedCareer::PlaySeason(LeagueType leagueType)
{
    StartSeason(leagueType);
    // The days of all seasons share one list, so this season's begin at this index. With 40 noted
    // before and 75 at the end, the season took 35 days, and its matches are summed from index 40
    // on.
    const int firstDay = Count(story.days);
    while (NextUserMatch() && story.stuck.isEmpty())
        PlayDay();
    PlayOutSeason();

    // The league must be the first competition, as the cast does not check its type, and the
    // season must hold a knockout. The first knockout found is the one that counts as the cup.
    const auto& league = static_cast<const LeagueCompetition&>(*_competitions.front());
    const auto& cup = **FindIf(_competitions, [](const auto& each) { return each->Type == CompetitionType::Knockout; });
    story.seasons.push_back({.league = league.LeagueType,
                             .place = league.GetUserPosition(),
                             .teams = Count(league.Teams),
                             .points = league.GetTeamStats(league.GetUserTeamShell()->TeamUniqueId).Points(),
                             .days = Count(story.days) - firstDay,
                             .matches = Sum(std::span(story.days).subspan(firstDay), &Day::matches),
                             .wonCup = cup.IsFinished && cup.GetUserPosition() == 1});
    // Comes after the season is noted, since NextLeague answers FirstLeague for as long as none
    // is.
    story.nextLeague = NextLeague();
}

LeagueType SimulatedCareer::NextLeague() const
{
    if (story.seasons.empty())
        return FirstLeague;
    const auto open = [](LeagueType league) {
        return SeasonPlan::CanJoin(league, DataManager::data->squad.SquadOverall(),
                                   DataManager::data->careerStats.stats);
    };
    // Of the leagues that the squad may join, the one that asks for the most power is taken. If
    // those asking 60 and 70 are open and one asking 80 is not, the answer is the one at 70; if
    // none is open, it is FirstLeague.
    const auto leagues = Filter(CompetitionListProvider::GetPlayableLeagues(), open);
    return leagues.empty() ? FirstLeague : *std::ranges::max_element(leagues, {}, [](LeagueType league) {
        return TeamDataHolder::LoadLeagueData(league).powerRequeired;
    });
}

/// As a new season makes them, the World Cup with it when it is on.
void SimulatedCareer::StartSeason(LeagueType leagueType)
{
    // The game dates its season by the server's clock.
    GameClock::Set(_server.Now());
    _competitions = NewSeason::MakeAll(
        leagueType, SeasonPlan::Competitions(leagueType, DataManager::data->careerStats.stats.UnlockedTournaments,
                                             GameValues::Get().activeOfflineLeague));
    // The season goes up by the same request as a finished match, here with nothing but the
    // competitions filled in, so that the server holds them before the first match is uploaded.
    EndMatchDataStruct season;
    season.competitions = Images();
    _server.Ask<ResourceCollection>(UploadRequest, season);
    Refresh();
}

std::shared_ptr<CompactMatchData> SimulatedCareer::NextUserMatch() const
{
    std::shared_ptr<CompactMatchData> next;
    for (const auto& competition : _competitions) {
        for (const auto& match : competition->Matches) {
            // The earliest unplayed match of the user across all competitions. Of two that begin
            // at the same moment the first one found stays, so the order of the competitions
            // decides. Null means that he has none left, which is what ends the loops of the
            // season.
            if (!match->IsEnded && match->IsPlayer() && (!next || match->BeginTimeStamp < next->BeginTimeStamp))
                next = match;
        }
    }
    return next;
}

void SimulatedCareer::PlayDay()
{
    // Dated content, such as the packs of the month, is read afresh each day.
    _config = _server.Config();
    // The reference holds only while no other day is added to the list, and nothing called from
    // here adds one.
    Day& day = story.days.emplace_back();
    const int energyBefore = _account.res->energy;
    for (int session = 0; session < _habits.sessionsPerDay && NextUserMatch() && story.stuck.isEmpty(); ++session) {
        Try("RequestToRefillEnergy", QString());
        ClaimDailyReward();
        WatchShopVideos();
        OpenVideoPacks();
        if (_habits.spends)
            Spend();
        PickLineUp();

        // The day's count runs across its sessions, so the difference is what this session played.
        const int matchesBefore = day.matches;
        if (PlaySession(day))
            ++day.energyShortSessions;
        // PlaySession has already moved the clock by the length of its matches, so only the rest
        // of the session's share is added. With four sessions a day each has 360 minutes; two
        // skipped matches took 6 of them, and 354 remain.
        _server.AdvanceClock(
            TimeSpan::Minutes(MinutesPerDay / _habits.sessionsPerDay - MatchMinutes() * (day.matches - matchesBefore)));
    }
    // Energy at the end is what there was at the start, plus what was regained and bought, less
    // what was used. From 50 down to 40, with 60 used and 20 bought, 30 was regained. Energy from
    // any other source counts as regained too.
    const int used = day.matches * GameValues::Get().offlineLeagueEnergyCost;
    day.energyRegained = _account.res->energy - energyBefore + used - day.energyBought;
    day.wallet = *_account.res;
    day.formationOverall = ElevenOverall();
    day.power = DataManager::data->squad.SquadOverall();
    day.stadiums = Count(_account.stadium->list);
    // The career's running total, not the number bought on this day.
    day.upgrades = story.bought.upgrades;
    day.usable = Usable();
    day.affordable = Affordable();
}

bool SimulatedCareer::PlaySession(Day& day)
{
    for (int played = 0; played < _habits.matchesPerSession && NextUserMatch(); ++played) {
        // True is returned only here, and makes PlayDay count the session as short of energy:
        // there is too little for a match, and buying is either not among the habits or did not
        // bring enough. A session that plays all its matches, or gets stuck, returns false.
        if (_account.res->energy < GameValues::Get().offlineLeagueEnergyCost && (!_habits.spends || !BuyEnergy(day)))
            return true;
        if (_habits.spends)
            RestStarters();
        PlayUserMatch();
        if (!story.stuck.isEmpty())
            return false;
        ++day.matches;
        _server.AdvanceClock(TimeSpan::Minutes(MatchMinutes()));
    }
    return false;
}

void SimulatedCareer::Spend()
{
    // Trained first, so that IsWorthOpening weighs the packs against the starters as they are
    // afterwards. PlayDay picks the line-up after all this, so a new card can already play in the
    // same session.
    SpendTrainingTokens();
    BuyPacks();
    // The ground comes before the staff: it pays back at every home match, a contract only while it lasts.
    BuyStadium();
    UpgradeStadium();
    HireStaff();
}

/// As a match day does: the computer fixtures due by then, the user's, then the tables and the next rounds.
void SimulatedCareer::PlayUserMatch()
{
    const auto match = NextUserMatch();
    const auto competition = *FindIf(_competitions, [&](const auto& each) { return Contains(each->Matches, match); });
    // Only dates are compared, so a computer fixture that begins later on the same day than the
    // user's match is played before it too.
    const DateTime date = DateTime{match->BeginTimeStamp}.Date();
    for (const auto& each : _competitions) {
        for (const auto& fixture : each->Matches) {
            if (!fixture->IsEnded && !fixture->IsPlayer() && DateTime{fixture->BeginTimeStamp}.Date() <= date)
                MatchSimulatorEngine().Simulate(*each, *fixture, 0, true);
        }
    }
    const QString& opponent = match->IsPlayerHome() ? match->AwayId : match->HomeId;
    // Read before the match, because Upload refreshes the squad and with it the overall. An eleven
    // at 72 against a team at 75 gives -3.
    const int strengthGap = ElevenOverall() - competition->GetTeam(opponent)->Overall;
    const bool isBeginners = DataManager::data->timers.firstMatch <= LastBeginnerMatch;
    if (_habits.playsLive)
        PlayLive(competition, match);
    else
        MatchSimulatorEngine().Simulate(*competition, *match, 0, true);
    if (IsFirstLeague(*competition))
        story.firstLeague.push_back({strengthGap, Points(*match), isBeginners});
    // The upload carries every competition as it stands, so the tables, the new rounds and, once
    // the user has no match left, the remaining fixtures must be done before it.
    Settle();
    PlayOutSeason();
    Upload(*match, *competition);
}

/// As the match day starts it, watched at the usual pace to its result.
void SimulatedCareer::PlayLive(std::shared_ptr<Competition> competition, std::shared_ptr<CompactMatchData> match)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    sim.Run(sim.StartSimulation(competition, match, true));
    LivePlay::PlayOut({}, &_user);
    // A match that has not ended would stay the user's next one and be started over and over; the
    // note ends the loops instead.
    if (!match->IsEnded)
        story.stuck = "The live match did not end";
}

OrderedMap<QString> SimulatedCareer::Images() const
{
    OrderedMap<QString> images;
    for (const auto& competition : _competitions)
        images[competition->Id] = CompetitionSerializer::Pack(*competition);
    return images;
}

void SimulatedCareer::Settle()
{
    for (const auto& competition : _competitions) {
        // A finished competition is left alone. One that is still open is first asked to finish,
        // and only if it can't is it asked to move on to what follows.
        if (!competition->IsFinished && !competition->TryFinish())
            competition->TryAdvance(SeasonDates::LeagueTeamCount(_competitions));
    }
}

/// The fixtures that outlast the user's last one are played at once, so that every finish is paid.
void SimulatedCareer::PlayOutSeason()
{
    // Does nothing while the user has a match left. Settle may add fixtures, so one pass is not
    // enough: semi-finals played in one pass can bring a final for the next. The loop ends when a
    // pass finds nothing to play, or when a new round gives the user a match again.
    while (!NextUserMatch()) {
        bool played = false;
        for (const auto& competition : _competitions) {
            for (const auto& fixture : competition->Matches) {
                if (!fixture->IsEnded) {
                    MatchSimulatorEngine().Simulate(*competition, *fixture, 0, true);
                    played = true;
                }
            }
        }
        if (!played)
            break;
        Settle();
    }
}

/// The starters tire, and claim the experience of the match; the server holds every claim to its rules.
void SimulatedCareer::Upload(const CompactMatchData& match, const Competition& competition)
{
    // Must run before the cards are copied, or the upload would carry the stamina from before the
    // match.
    MatchSquadStaminaManager::Initialize();
    std::vector<PlayerStruct> squad = Map(DataManager::data->squad.players, &Player::ToServer);
    for (PlayerStruct& card : squad) {
        // Places below StarterCount are the eleven. The bench is sent with the level and
        // experience that it has.
        if (card.formationPosition < Player::StarterCount)
            std::tie(card.level, card.xp) = std::pair(Player::MaxLevel, Plenty);
    }
    const QString plenty = Json::Write(ResourceCollection{.gem = Plenty, .coin = Plenty, .t_token = Plenty});

    EndMatchDataStruct upload{.competitions = Images(),
                              .squad = Json::Write(squad),
                              .matchesRewards = plenty,
                              .finishRewards = plenty,
                              .matchStats = Json::Write(MatchStats{.competitionType = EnumName(competition.Type),
                                                                   .subType = competition.SubType(),
                                                                   .isHome = match.IsPlayerHome(),
                                                                   .goalsFor = match.HomeGoal,
                                                                   .goalsAgainst = match.AwayGoal})};

    upload.headcoach = Contract(StaffType::HeadCoach);
    upload.trainingCoach = Contract(StaffType::TrainingCoach);
    upload.doctor = Contract(StaffType::Doctor);

    // Sent without Try, since the error text of the reply is needed for the story; the refresh
    // that Try would do follows below.
    const ResponseStruct reply = _server.Send(UploadRequest, Json::Write(upload));
    if (reply.IsFailure())
        story.stuck = "The match was refused: " + reply.error;
    Refresh();
}

/// The one who was on duty has worked one more match of his contract.
QString SimulatedCareer::Contract(StaffType type) const
{
    // An empty text stands for a post with nobody on duty or a contract that has run out. With 5
    // matches left, 4 are sent, and with 1 left, 0, after which HireStaff may fill the post again.
    const StaffItem& slot = (*_account.staff)[type];
    if (slot.IsDefault() || slot.GetCurrentDuration() <= 0)
        return "";
    return Json::Write(JobRequest{0, "", std::tuple{type, slot.current, slot.GetCurrentDuration() - 1}});
}

void SimulatedCareer::ClaimDailyReward()
{
    if (_account.dailyReward->time <= _server.Now().ticks)
        Try("ClaimDailyReward", QString());
}

/// Each free video of the shop whose cool-down has run out.
void SimulatedCareer::WatchShopVideos()
{
    for (const ResourceType type : {ResourceType::Gem, ResourceType::Coin, ResourceType::TToken}) {
        if (*ShopCooldowns::MomentOf(*_account.gameTimers, type) > _server.Now().ticks)
            continue;
        if (Try("RequestToClaimShopAdsReward", JobRequest<std::int64_t>{.priceType = EnumName(type)}))
            ++story.bought.videos;
    }
}

void SimulatedCareer::OpenVideoPacks()
{
    for (const QString& idStart : VideoPacks) {
        for (const auto& [key, pack] : _config.pack.Entries<Pack>()) {
            if (!pack.id.startsWith(idStart) || pack.watchAds <= 0)
                continue;
            // The videos are reported one by one before the pack is ordered: a pack with
            // `watchAds` of 3 takes three requests and then one opening.
            for (int video = 0; video < pack.watchAds; ++video)
                Try("RequestToPackWatchAdV2", Json::Write(pack.id));
            if (OpenPack(pack.id, PackPriceType::watchAd))
                ++story.bought.videoPacks;
        }
    }
}

/// Training tokens go to the weakest starter whom a button can take to his next level with what is left.
void SimulatedCareer::SpendTrainingTokens()
{
    // Each pass chooses anew from the refreshed account. It ends when no starter has a button that
    // the tokens pay for, or at the first refusal, as the same order would otherwise be sent
    // without end.
    for (;;) {
        const auto starters = DataManager::data->squad.OnBoardPlayers();
        const auto candidates = Filter(starters, [&](const PlayerPtr& player) {
            return player->level < Player::MaxLevel && player->NeededXp() > 0 &&
                   LevelUpButton(*player) <= _account.res->t_token;
        });
        if (candidates.empty())
            return;
        const PlayerPtr weakest = *std::ranges::min_element(candidates, {}, &Player::Overall);
        using Order = JobRequest<std::tuple<std::int64_t, int, QString>>;
        const Order order{.value = {weakest->uid, LevelUpButton(*weakest), weakest->cardType}};
        if (!Try("RequestToUpgradePlayersV2", order))
            return;
        // The refresh has put new players in place, so the trained one is found again by his uid,
        // while `weakest` still has the level from before. Level 7 now against 5 then adds 2.
        const PlayerPtr trained = *FindBy(DataManager::data->squad.players, &Player::uid, weakest->uid);
        story.bought.levels += trained->level - weakest->level;
    }
}

/// A pack is worth its gems while some of its cards would grow into a better player than the weakest starter.
bool SimulatedCareer::IsWorthOpening(const Pack& pack) const
{
    const auto starters = DataManager::data->squad.OnBoardPlayers();
    if (starters.empty())
        return true;
    const int weakest = (*std::ranges::min_element(starters, {}, &Player::Overall))->Overall();
    const PackProgress* progress = FindBy(DataManager::data->packData.packs, &PackProgress::packId, pack.id);
    // What a card can grow to is held against what the weakest starter is today. With him at 80, a
    // card that can reach 85 makes the pack worth its gems, and one that ends at 80 does not.
    // Cards that PlayersHolder does not know are passed over.
    return std::ranges::any_of(pack.Available(progress), [&](const PackPlayer& card) {
        return PlayersHolder::HasId(card.id) && PlayersHolder::FindById(card.id)->max_overall > weakest;
    });
}

void SimulatedCareer::BuyPacks()
{
    for (const QString& idStart : PaidPacks) {
        for (const auto& [key, pack] : _config.pack.Entries<Pack>()) {
            // A pack at 100 gems is opened from a wallet of 140 upwards. The tests run from left
            // to right, so the order goes out only when all the others hold, and each one sees the
            // wallet as the last purchase left it.
            if (pack.id.startsWith(idStart) && _account.res->gem - pack.price >= GemReserve && IsWorthOpening(pack) &&
                OpenPack(pack.id, PackPriceType::X1))
                ++story.bought.packs;
        }
    }
}

bool SimulatedCareer::OpenPack(const QString& id, PackPriceType priceType)
{
    // An id that is unknown or not on sale gives false without a request, and without selling a
    // player to make room.
    for (const auto& [key, pack] : _config.pack.Entries<Pack>()) {
        if (pack.id == id && pack.IsOnSale(_server.Now())) {
            MakeRoom(Pack::Amount(priceType));
            return Try("RequestToBuyPackV2", pack.Order(priceType));
        }
    }
    return false;
}

/// Sells the weakest of the bench until the new cards fit.
void SimulatedCareer::MakeRoom(int count)
{
    // With 30 places and 25 cards, a count of 10 sells five, one request at a time. It stops early
    // when the bench is empty, the squad is low on players or a sale is refused, so callers can't
    // count on the room being there.
    while (_account.squad->maxPlayer - Count(_account.squad->players) < count) {
        const auto bench = DataManager::data->squad.OnBenchPlayers();
        if (bench.empty() || DataManager::data->squad.IsLowPlayer())
            return;
        const PlayerPtr weakest = *std::ranges::min_element(bench, {}, &Player::Overall);
        // The request names the cards that stay, not only the one that goes.
        const auto remaining =
            Filter(_account.squad->players, [&](const auto& card) { return card.uid != weakest->uid; });
        if (!Try("RequestToSellPlayersV2", std::pair(remaining, weakest->id)))
            return;
    }
}

/// Each starter gives way to the best fit of the bench who plays his position better.
void SimulatedCareer::PickLineUp()
{
    for (const PlayerPtr& starter : DataManager::data->squad.OnBoardPlayers()) {
        // The loop goes through the starters as they were when it began, while each accepted
        // request replaces the squad. So each is looked up again by uid, to compare him as he is
        // now.
        const PlayerPtr current = *FindBy(DataManager::data->squad.players, &Player::uid, starter->uid);
        const auto rivals = Filter(DataManager::data->squad.OnBenchPlayers(), [&](const PlayerPtr& player) {
            return player->MainPosition() == current->MainPosition() && !player->IsInjury() &&
                   player->Overall() > current->Overall();
        });
        if (rivals.empty())
            continue;
        const PlayerPtr best = *std::ranges::max_element(rivals, {}, &Player::Overall);
        const std::vector<std::pair<std::int64_t, int>> places{{best->uid, best->formationPosition},
                                                               {current->uid, current->formationPosition}};
        Try("RequestToUpdatePlayersPosition", places);
    }
}

void SimulatedCareer::RestStarters()
{
    const Squad& squad = DataManager::data->squad;
    const bool isTired = std::ranges::any_of(squad.OnBoardPlayers(),
                                             [](const PlayerPtr& player) { return player->stamina < TiredStamina; });
    // The whole purse counts here, without CoinReserve, because resting the starters is what that
    // reserve is kept for. One starter below the limit is enough to rest them all.
    if (isTired && SquadPrices::RefillStarters(squad) <= _account.res->coin &&
        Try("RequestToIncreaceFormationPlayersStamina", QString()))
        ++story.bought.staminaRefills;
}

bool SimulatedCareer::BuyEnergy(Day& day)
{
    // Kept to note what the refill really added: from 4 up to 60 counts as 56. GemReserve is not
    // held back here, as it is meant for these refills.
    const int before = _account.res->energy;
    if (_account.res->gem < GameValues::Get().energyRefillCost || !Try("RequestToFullRefillEnergyV3", QString()))
        return false;
    ++story.bought.energyRefills;
    day.energyBought += _account.res->energy - before;
    return _account.res->energy >= GameValues::Get().offlineLeagueEnergyCost;
}

/// A head coach, then a training coach and a doctor: the dearest that the coins pay for above the reserve.
void SimulatedCareer::HireStaff()
{
    const int overall = DataManager::data->squad.SquadOverall();
    const auto hire = [&](StaffType type, const auto& offers) {
        if ((*_account.staff)[type].GetCurrentDuration() > 0)
            return;
        const StaffDetails* choice = nullptr;
        for (const StaffDetails& offer : offers) {
            // With 5000 coins and a reserve of 1500, offers up to 3500 are open, and the dearest
            // of them wins. Offers in other currencies, or for a stronger squad than this, are
            // passed over.
            if (offer.PriceType() == ResourceType::Coin && offer.minTeamOverall <= overall &&
                _account.res->coin - offer.price >= CoinReserve && (!choice || offer.price > choice->price))
                choice = &offer;
        }
        // Buying alone puts nobody on duty, so the choice is selected at once, and counted only
        // when both requests succeed.
        if (choice && Try("RequestToBuyStaff", std::pair(type, choice->id)) &&
            Try("RequestToSelectStaff", std::pair(type, choice->id)))
            ++story.bought.staff;
    };
    // Each call sees the coins that the one before left, so this order decides who is hired when
    // they don't pay for all three.
    hire(StaffType::HeadCoach, StaffCatalogue::Headcoaches);
    hire(StaffType::TrainingCoach, StaffCatalogue::TrainingCoaches);
    hire(StaffType::Doctor, StaffCatalogue::Doctors);
}

/// The next stadium, once the coins pay for it and the reserve: a bigger ground earns more at every home match.
void SimulatedCareer::BuyStadium()
{
    const auto& all = StadiumCatalogue::Data();
    const auto owned = [&](const StadiumDataModel& stadium) {
        return FindBy(_account.stadium->list, &StadiumItem::id, stadium.id) != nullptr;
    };
    // The first in catalogue order that the club does not own, whatever it costs. If the coins
    // can't pay for it, no later one is tried.
    const StadiumDataModel* next = FindIf(all, [&](const auto& stadium) { return !owned(stadium); });
    if (next && _account.res->coin - next->price >= CoinReserve &&
        Try("RequestToBuyStadium", JobRequest<StadiumItem>{.value = {.id = next->id}}) &&
        Try("RequestToSelectStadium", next->id))
        ++story.bought.stadiums;
}

/// The cheapest level of the home stadium's facilities that the coins pay for above the reserve, one at a time. The
/// ground that every club starts on is not built on: its coins are saved for the next one.
void SimulatedCareer::UpgradeStadium()
{
    for (;;) {
        // Read anew in each pass, since every accepted upgrade refreshes the account.
        const Stadium& stadiums = *_account.stadium;
        const StadiumItem* home = FindBy(stadiums.list, &StadiumItem::id, stadiums.current);
        const StadiumDataModel* entry = StadiumCatalogue::Find(stadiums.current);
        if (!home || !entry || entry == &StadiumCatalogue::Data().front())
            return;
        std::optional<StadiumMenuType> cheapest;
        int price = 0;
        for (const StadiumMenuType facility : Facilities) {
            const int each = StadiumRules::UpgradePrice(*entry, facility, (*home)[facility]);
            // Facilities at the highest level are left out, and of two at the same price the
            // earlier in the list wins. `price` has a meaning only once `cheapest` is set.
            if ((*home)[facility] < StadiumRules::MaxLevel && (!cheapest || each < price))
                std::tie(cheapest, price) = std::pair(facility, each);
        }
        if (!cheapest || _account.res->coin - price < CoinReserve)
            return;
        // The request carries the stadium as it should be afterwards: a copy with one facility a
        // level higher and the others unchanged.
        StadiumCollectionItem wanted = *home;
        ++wanted[*cheapest];
        if (!Try("RequestToUpgradeStadium", JobRequest{price, "", std::pair{EnumName(*cheapest), wanted}}))
            return;
        ++story.bought.upgrades;
    }
}

std::vector<ResourceType> SimulatedCareer::Usable() const
{
    const ResourceCollection& wallet = *_account.res;
    const GameValues& values = GameValues::Get();
    const auto goods = ShopRules::Goods();
    // A token also counts as usable when the wallet holds too few of it but its coins would pay
    // for one of the offers that sell it.
    const auto coinsBuy = [&](ResourceType token) {
        const auto offers = ShopRules::Offers(_config, *FindBy(goods, &ShopGoods::resType, token));
        return std::ranges::any_of(offers,
                                   [&](const OtherCurrencyStruct& offer) { return offer.price <= wallet.coin; });
    };
    std::vector<ResourceType> usable;
    const auto check = [&](ResourceType type, bool isUsable) {
        if (isUsable)
            usable.push_back(type);
    };
    const auto& packs = _config.pack.Entries<Pack>();
    check(ResourceType::Gem,
          wallet.gem >= values.energyRefillCost || std::ranges::any_of(packs, [&](const auto& entry) {
              // Free packs are left out, or they would make gems count as usable with an empty
              // wallet.
              return entry.second.price > 0 && entry.second.price <= wallet.gem;
          }));
    check(ResourceType::Coin, std::ranges::any_of(StaffCatalogue::Headcoaches, [&](const StaffDetails& offer) {
              return offer.PriceType() == ResourceType::Coin && offer.price <= wallet.coin;
          }));
    check(ResourceType::TToken, std::ranges::any_of(DataManager::data->squad.players, [&](const PlayerPtr& player) {
              // Counts the experience still missing, not a level-up button: with 420 of 500
              // gained, 80 tokens are enough.
              return player->level < Player::MaxLevel && player->NeededXp() - player->xp <= wallet.t_token;
          }));
    check(ResourceType::AnalyzeToken, wallet.analyze >= values.basicAnalyzeCost);
    check(ResourceType::Energy, wallet.energy >= values.offlineLeagueEnergyCost);
    for (const ResourceType token : {ResourceType::BoosterSe, ResourceType::BoosterRa})
        check(token, wallet[token] >= values.boosterRandomCost || coinsBuy(token));
    for (const ResourceType token : {ResourceType::SkillSe, ResourceType::SkillRa})
        check(token, wallet[token] >= values.skillRandomCost || coinsBuy(token));
    return usable;
}

std::vector<QString> SimulatedCareer::Affordable()
{
    const ResourceCollection& wallet = *_account.res;
    std::vector<QString> affordable;
    for (const auto& [key, pack] : _config.pack.Entries<Pack>()) {
        // One pack is enough, and the break keeps the word from being listed once for each pack.
        if (pack.IsOnSale(_server.Now()) && pack.price > 0 && pack.price <= wallet.gem) {
            affordable.push_back("pack");
            break;
        }
    }
    const auto& players = DataManager::data->squad.players;
    if (std::ranges::any_of(players, [&](const PlayerPtr& player) {
            return player->level < Player::MaxLevel && player->NeededXp() - player->xp <= wallet.t_token;
        }))
        affordable.push_back("level");
    const auto staff = [&](const auto& offers) {
        // Each price is held against the wallet of its own currency, whereas HireStaff looks only
        // at offers in coins. Neither a reserve nor the squad's overall counts here.
        return std::ranges::any_of(offers,
                                   [&](const StaffDetails& offer) { return offer.price <= wallet[offer.PriceType()]; });
    };
    if (staff(StaffCatalogue::Headcoaches) || staff(StaffCatalogue::TrainingCoaches) || staff(StaffCatalogue::Doctors))
        affordable.push_back("staff");
    for (const ShopGoods& goods : ShopRules::Goods()) {
        const auto offers = ShopRules::Offers(_config, goods);
        // Timed goods are passed over, and one offer within reach of any other is enough.
        if (!goods.isTimed && std::ranges::any_of(offers, [&](const OtherCurrencyStruct& offer) {
                return offer.price <= wallet[goods.costType];
            })) {
            affordable.push_back("shop");
            break;
        }
    }
    return affordable;
}
