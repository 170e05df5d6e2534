#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

/// The one place where the season's competitions live. It hands out the live objects, announces every change on
/// LeagueEvents, and keeps a copy of them all on the device.
class DataManager_League : public SceneSingleton<DataManager_League> {
public:
    static constexpr auto LOCAL_SAVE_KEY = "user_competitions_data";

    /// In the order they were first stored.
    static Competitions ActiveCompetitions();

    /// The first active league, or null.
    static std::shared_ptr<Competition> FindLeague();

    static void ResetAllCompetition();

    /// Both store the competition a frame later, in the place of any with its id.
    static Task<bool> CreateCompetition(std::shared_ptr<Competition> competition);
    static Task<bool> UpdateCompetition(std::shared_ptr<Competition> competition);

    /// Writes the device copy.
    static void SaveLocal();

    /// The device copy: a count, and then each competition's id, image length and image.
    static QByteArray GetCurrentDataBytes();

private:
    static Task<bool> Store(std::shared_ptr<Competition> competition, const Event<std::shared_ptr<Competition>>* event);

    OrderedMap<std::shared_ptr<Competition>> _activeCompetitions;
};
