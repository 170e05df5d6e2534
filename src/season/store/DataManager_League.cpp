/*
 * Holds the active competitions by id, fills them from the server and writes them all to the
 * device. Changes to a single competition go through Store and a whole season through ReplaceAll;
 * both save first and announce afterwards. Callers get the shared objects themselves, so an edit
 * to one shows everywhere at once but reaches the device only with the next SaveLocal.
 */
#include "season/store/DataManager_League.h"

#include "engine/base/Lists.h"
#include "engine/binary/BinaryWriter.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/Wait.h"
#include "net/requests/Requests.h"
#include "season/LeagueEvents.h"
#include "season/calendar/SeasonDates.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "shell/clubchooser/SwitchTeamManager.h"

DataManager_League::DataManager_League()
{
    Listen(SwitchTeamManager::OnChangeTeamId, &DataManager_League::SyncAllTeamIds);
}

Competitions DataManager_League::ActiveCompetitions()
{
    // Without a store the answer is an empty list. The list is a copy, so callers can walk it
    // while the store changes, though its competitions are the live ones.
    const DataManager_League* store = Find();
    return store ? Map(store->_activeCompetitions, [](const auto& entry) { return entry.second; }) : Competitions{};
}

std::shared_ptr<Competition> DataManager_League::FindLeague()
{
    const Competitions active = ActiveCompetitions();
    const auto* league = FindBy(active, &Competition::Type, CompetitionType::League);
    return league ? *league : nullptr;
}

void DataManager_League::ResetAllCompetition()
{
    Ins()._activeCompetitions.clear();
}

void DataManager_League::ReplaceAll(const Competitions& competitions)
{
    ResetAllCompetition();
    // A later competition with the same id takes the place of an earlier one.
    for (const auto& competition : competitions)
        Ins()._activeCompetitions[competition->Id] = competition;
    SaveLocal();
    LeagueEvents::OnCompetitionsChanged.Raise();
}

Task<bool> DataManager_League::LoadActiveCompetitionsFromLocal()
{
    // Cleared before the request, so that a failed fetch leaves the store empty and the old season
    // is not shown while waiting.
    ResetAllCompetition();
    const auto answer = co_await RequestToGetCompetition::RequestJson("");
    // No answer gives false, while the answer that there is no league gives true; both leave the
    // store empty.
    if (!answer || *answer == NoLeague)
        co_return answer.has_value();
    try {
        const auto season = Json::Read<ServerCompetitionsResponse>(*answer);
        // All entries are unpacked before ReplaceAll runs, so one bad image stops the load before
        // anything is stored or announced.
        ReplaceAll(
            Map(season.competitions, [](const auto& entry) { return CompetitionSerializer::Unpack(entry.second); }));
        // Only now: the date of a new round depends on the stored league.
        const Competitions active = ActiveCompetitions();
        for (const auto& competition : active)
            competition->TryAdvance(SeasonDates::LeagueTeamCount(active));
    } catch (const Error& error) {
        qWarning("The stored season cannot be read: %s", error.what());
        // The error can also come from the advancing above, when the store is already filled, so
        // it has to be emptied again.
        ResetAllCompetition();
        co_return false;
    }
    // ReplaceAll saved the season before it was advanced, so the device copy is written once more.
    SaveLocal();
    co_return true;
}

void DataManager_League::SyncAllTeamIds(const QString& newTeamId)
{
    bool hasChanged = false;
    for (const auto& competition : ActiveCompetitions()) {
        const auto user = competition->GetUserTeamShell();
        if (user && !competition->IsFifaWorldCup())
            hasChanged |= std::exchange(user->TeamId, newTeamId) != newTeamId;
    }
    if (hasChanged)
        SaveLocal();
}

Task<bool> DataManager_League::CreateCompetition(std::shared_ptr<Competition> competition)
{
    return Store(std::move(competition), &LeagueEvents::OnCompetitionCreated);
}

Task<bool> DataManager_League::UpdateCompetition(std::shared_ptr<Competition> competition)
{
    return Store(std::move(competition), &LeagueEvents::OnCompetitionUpdated);
}

// Runs on after a pause, so it owns its competition by value, and the event behind the pointer has
// to live until then.
Task<bool> DataManager_League::Store(std::shared_ptr<Competition> competition,
                                     const Event<std::shared_ptr<Competition>>* event)
{
    co_await NextFrame();
    // Stored and saved before the events, so that listeners who ask the store already find the new
    // state.
    Ins()._activeCompetitions[competition->Id] = competition;
    SaveLocal();
    event->Raise(competition);
    LeagueEvents::OnCompetitionsChanged.Raise();
    co_return true;
}

void DataManager_League::SaveLocal()
{
    // The preference holds text, hence the Base64.
    Preferences::SetString(LOCAL_SAVE_KEY, QString::fromLatin1(GetCurrentDataBytes().toBase64()));
}

QByteArray DataManager_League::GetCurrentDataBytes()
{
    const Competitions active = ActiveCompetitions();
    BinaryWriter writer;
    writer.Write(Count(active));
    for (const auto& competition : active) {
        const QByteArray image = CompetitionSerializer::Serialize(*competition);
        // The length goes ahead of the image, so that a reader can tell where one competition ends
        // and the next begins.
        writer.Write(competition->Id, Count(image));
        writer.WriteBytes(image);
    }
    return writer.Bytes();
}
