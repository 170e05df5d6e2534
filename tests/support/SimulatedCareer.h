#pragma once

#include "core/config/GameConfig.h"
#include "core/model/CompetitionEnums.h"
#include "economy/packs/Pack.h"
#include "engine/scene/Scene.h"
#include "net/records/AccountRecords.h"
#include "season/competitions/Competition.h"
#include "support/TestServer.h"

/// How often the user opens the game, and how many matches each time.
struct CareerHabits {
    int sessionsPerDay = 0;
    int matchesPerSession = 0;
    /// Whether anything is bought, or only played and claimed.
    bool spends = true;
};

/// A new club that plays its seasons as a sensible user would, against the real server and its prices. Every
/// match, the user's own included, is played by the headless engine; between them the user claims what is due,
/// watches the free videos, and spends on levels, packs, staff, a stadium, stamina and energy.
class SimulatedCareer {
public:
    using Habits = CareerHabits;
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
        /// What the user could buy at the end of the day, by name.
        QStringList affordable;
    };

    struct Season {
        int place = 0;
        int teams = 0;
        int points = 0;
        int days = 0;
        /// The user's own, each of which costs energy.
        int matches = 0;
        bool wonCup = false;
    };

    /// Things that were bought over the whole career.
    struct Purchases {
        int levels = 0;
        int packs = 0;
        int videoPacks = 0;
        int staff = 0;
        int stadiums = 0;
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
        Purchases bought;
        /// Why the user could go no further, when that happened; empty while the career can go on.
        QString stuck;
    };

    /// The seed fixes the draws of the match engine and of the seasons.
    explicit SimulatedCareer(std::uint64_t seed, Habits habits = Sensible);

    /// Plays one season of the first league and its cup, from the draw to the last fixture.
    void PlaySeason();

    Story story;

private:
    void StartSeason();
    void PlayDay();
    /// True when the user still had matches to play and the energy ran out.
    bool PlaySession(Day& day);
    void PlayUserMatch();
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
    void BuyPacks();
    void HireStaff();
    void BuyStadium();
    void PickLineUp();
    void RestStarters();
    bool BuyEnergy(Day& day);
    QStringList Affordable();

    bool OpenPack(const QString& id, PackPriceType priceType);
    void MakeRoom(int count);
    /// Copies the server's account into the game's, as the reply of a request would.
    void Refresh();
    static int ElevenOverall();
    bool Try(const QString& request, const QString& payload);
    template <class Payload>
    bool Try(const QString& request, const Payload& payload)
    {
        return Try(request, Json::Write(payload));
    }

    std::shared_ptr<CompactMatchData> NextUserMatch() const;

    /// What the headless engine asks of the user's line-up.
    Scene _scene;
    TestServer _server;
    Habits _habits;
    Competitions _competitions;
    Account _account;
    GameConfig _config;
};
