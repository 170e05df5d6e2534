#pragma once

#include "core/model/Progress.h"
#include "engine/scene/SceneSingleton.h"
#include "events/tournament/TournamentCountdown.h"

#include <list>

/// One event of the list.
struct TournamentBanner {
    QString tournamentId;
    QString icon;
    QString imageUrl;
    QString title;
    QString description;
    QString totalRewards;
    QString timerTxt;
    TournamentPhase phase = TournamentPhase::Upcoming;
    bool isRegistered = false;
};
BOOST_DESCRIBE_STRUCT(TournamentBanner, (),
                      (tournamentId, icon, imageUrl, title, description, totalRewards, timerTxt, phase, isRegistered))

/// The banners of the active tournament events.
class TournamentManager : public SceneSingleton<TournamentManager> {
public:
    struct View {
        std::vector<TournamentBanner> banners;
    } view;

    /// The events that the banners stand for.
    std::vector<TournamentDto> Data;

    TournamentManager();

    /// The user's standing in the account; null until the user has registered.
    static TournamentCollection* EntryOf(const QString& tournamentId);

    void Initialize();
    void Open(const QString& tournamentId);

private:
    void AddBanner(const TournamentDto& tournament);

    std::list<TournamentCountdown> _countdowns;
};

BOOST_DESCRIBE_STRUCT(TournamentManager::View, (), (banners))
BOOST_DESCRIBE_STRUCT(TournamentManager, (), (Open))
