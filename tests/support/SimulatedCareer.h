#pragma once

#include "core/config/GameConfig.h"
#include "core/model/CompetitionEnums.h"
#include "economy/packs/Pack.h"
#include "engine/scene/Scene.h"
#include "net/records/AccountRecords.h"
#include "season/competitions/Competition.h"
#include "support/MatchScene.h"
#include "support/ScriptedUser.h"
#include "support/TestServer.h"

/// How often the user opens the game, and how many matches each time.
struct CareerHabits {
    int sessionsPerDay = 0;
    int matchesPerSession = 0;
    /// Whether anything is bought, or only played and claimed.
    bool spends = true;
    /// Whether the user's own matches are played live, steered by a scripted user, rather than by the headless engine.
    bool playsLive = false;
};

/// A new club that plays its seasons as a sensible user would, against the real server and its prices. Every
/// match is played by the headless engine, or the user's own live when the habits say so; between them the user
/// claims what is due, watches the free videos, and spends on levels, packs, staff, a stadium and its facilities,
/// stamina and energy. Each season it joins the strongest league that its power and titles open, beginning with the
/// first.
class SimulatedCareer {
public:
    using Habits = CareerHabits;
    /// The only league that a new club may join.
    static constexpr LeagueType FirstLeague = LeagueType::Iran_Azadegan;
    /// In the morning, after lunch and in the evening, a few matches each time.
    static constexpr Habits Sensible{.sessionsPerDay = 3, .matchesPerSession = 4};
    /// Twice a day, for as long as the energy lasts and more.
    static constexpr Habits Keen{.sessionsPerDay = 2, .matchesPerSession = 24};
    /// As often as the sensible user, but never buys a thing: what the welcome pack and the matches alone achieve.
    static constexpr Habits Sparing{.sessionsPerDay = 3, .matchesPerSession = 4, .spends = false};

    /// What one day of play came to.
    struct Day {
        int matches = 0;
        /// Gained by waiting, and bought with gems.
        int energyRegained = 0;
        int energyBought = 0;
        /// Sessions that ended for want of energy before their matches were played.
        int energyShortSessions = 0;
        /// At the end of the day.
        ResourceCollection wallet;
        int formationOverall = 0;
        /// The squad's power, which opens the leagues.
        int power = 0;
        /// The stadiums owned, and the facility levels bought, by the end of the day.
        int stadiums = 0;
        int upgrades = 0;
        /// The currencies of which the user held enough, at the end of the day, for something that they pay for.
        std::vector<ResourceType> usable;
        /// What the user could buy at the end of the day, by name.
        std::vector<QString> affordable;
    };

    struct Season {
        LeagueType league = LeagueType::Iran_Azadegan;
        int place = 0;
        int teams = 0;
        int points = 0;
        int days = 0;
        /// The user's own, each of which costs energy.
        int matches = 0;
        bool wonCup = false;
    };

    /// One of the user's matches in the first league's table.
    struct LeagueResult {
        /// The overall of the user's eleven less the opponent's, before the match.
        int strengthGap = 0;
        int points = 0;
        /// One of the first matches of a new club, which the match engines lean its way.
        bool isBeginners = false;
    };

    /// Things that were bought over the whole career.
    struct Purchases {
        int levels = 0;
        int packs = 0;
        int videoPacks = 0;
        int staff = 0;
        int stadiums = 0;
        /// Levels of the home stadium's facilities.
        int upgrades = 0;
        int staminaRefills = 0;
        int energyRefills = 0;
        int videos = 0;
    };

    /// What a career came to, kept when its server has gone.
    struct Story {
        /// The mean overall of the drawn eleven, and of the eleven after the welcome pack.
        int drawnOverall = 0;
        int welcomedOverall = 0;
        std::vector<Season> seasons;
        std::vector<Day> days;
        /// The user's matches in the first league's table, in the order played.
        std::vector<LeagueResult> firstLeague;
        Purchases bought;
        /// The league that the club could join after its last season.
        LeagueType nextLeague = LeagueType::Iran_Azadegan;
        /// Why the user could go no further, when that happened; empty while the career can go on.
        QString stuck;
    };

    /// The seed fixes the draws of the match engine and of the seasons.
    explicit SimulatedCareer(std::uint64_t seed, Habits habits = Sensible);

    /// Plays one season of the league and its cup, from the draw to the last fixture.
    void PlaySeason(LeagueType league);
    /// The strongest league that the club may join now, by its power and the titles it holds. The first season is
    /// always played in the first league.
    LeagueType NextLeague() const;

    Story story;

private:
    void StartSeason(LeagueType league);
    void PlayDay();
    /// True when the user still had matches to play and the energy ran out.
    bool PlaySession(Day& day);
    void PlayUserMatch();
    void PlayLive(std::shared_ptr<Competition> competition, std::shared_ptr<CompactMatchData> match);
    void Settle();
    void PlayOutSeason();
    void Upload(const CompactMatchData& match, const Competition& competition);
    OrderedMap<QString> Images() const;
    QString Contract(StaffType type) const;

    void Spend();
    void ClaimDailyReward();
    void WatchShopVideos();
    void OpenVideoPacks();
    void SpendTrainingTokens();
    bool IsWorthOpening(const Pack& pack) const;
    void BuyPacks();
    void HireStaff();
    void BuyStadium();
    void UpgradeStadium();
    void PickLineUp();
    void RestStarters();
    bool BuyEnergy(Day& day);
    std::vector<QString> Affordable();
    std::vector<ResourceType> Usable() const;

    bool OpenPack(const QString& id, PackPriceType priceType);
    void MakeRoom(int count);
    /// Copies the server's account into the game's, as the reply of a request would.
    void Refresh();
    static int ElevenOverall();
    double MatchMinutes() const;
    bool Try(const QString& request, const QString& payload);
    template <class Payload>
    bool Try(const QString& request, const Payload& payload)
    {
        return Try(request, Json::Write(payload));
    }

    std::shared_ptr<CompactMatchData> NextUserMatch() const;

    /// What the headless engine asks of the user's line-up, or the components of a live match.
    Scene _scene;
    std::optional<MatchScene> _liveScene;
    ScriptedUser _user;
    TestServer _server;
    Habits _habits;
    Competitions _competitions;
    Account _account;
    GameConfig _config;
};

// So that a story can be told by another process.
BOOST_DESCRIBE_STRUCT(SimulatedCareer::Day, (),
                      (matches, energyRegained, energyBought, energyShortSessions, wallet, formationOverall, power,
                       stadiums, upgrades, usable, affordable))
BOOST_DESCRIBE_STRUCT(SimulatedCareer::Season, (), (league, place, teams, points, days, matches, wonCup))
BOOST_DESCRIBE_STRUCT(SimulatedCareer::LeagueResult, (), (strengthGap, points, isBeginners))
BOOST_DESCRIBE_STRUCT(SimulatedCareer::Purchases, (),
                      (levels, packs, videoPacks, staff, stadiums, upgrades, staminaRefills, energyRefills, videos))
BOOST_DESCRIBE_STRUCT(SimulatedCareer::Story, (),
                      (drawnOverall, welcomedOverall, seasons, days, firstLeague, bought, nextLeague, stuck))
