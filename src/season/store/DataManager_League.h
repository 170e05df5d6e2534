#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

/// The one place where the season's competitions live. It hands out the live objects, announces every change on
/// LeagueEvents, and keeps a copy of them all on the device.
class DataManager_League : public SceneSingleton<DataManager_League> {
public:
    static constexpr auto LOCAL_SAVE_KEY = "user_competitions_data";

    DataManager_League();

    /// In the order they were first stored.
    static Competitions ActiveCompetitions();

    /// The first active league, or null.
    static std::shared_ptr<Competition> FindLeague();

    static void ResetAllCompetition();
    /// Puts these in the place of all that it holds.
    static void ReplaceAll(const Competitions& competitions);
    /// Empties the store and fills it from the server. False, with the store left empty, when the season could not
    /// be fetched or read; having no season is a success.
    static Task<bool> LoadActiveCompetitionsFromLocal();
    /// Gives the user's team that club, except at the World Cup, where it is a country.
    static void SyncAllTeamIds(const QString& newTeamId);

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
