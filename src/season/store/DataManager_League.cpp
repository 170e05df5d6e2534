#include "season/store/DataManager_League.h"

#include "engine/base/Lists.h"
#include "engine/binary/BinaryWriter.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/Wait.h"
#include "season/LeagueEvents.h"
#include "season/store/CompetitionSerializer.h"

Competitions DataManager_League::ActiveCompetitions()
{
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

Task<bool> DataManager_League::CreateCompetition(std::shared_ptr<Competition> competition)
{
    return Store(std::move(competition), &LeagueEvents::OnCompetitionCreated);
}

Task<bool> DataManager_League::UpdateCompetition(std::shared_ptr<Competition> competition)
{
    return Store(std::move(competition), &LeagueEvents::OnCompetitionUpdated);
}

Task<bool> DataManager_League::Store(std::shared_ptr<Competition> competition,
                                     const Event<std::shared_ptr<Competition>>* event)
{
    co_await NextFrame();
    Ins()._activeCompetitions[competition->Id] = competition;
    SaveLocal();
    event->Raise(competition);
    LeagueEvents::OnCompetitionsChanged.Raise();
    co_return true;
}

void DataManager_League::SaveLocal()
{
    Preferences::SetString(LOCAL_SAVE_KEY, QString::fromLatin1(GetCurrentDataBytes().toBase64()));
}

QByteArray DataManager_League::GetCurrentDataBytes()
{
    const Competitions active = ActiveCompetitions();
    BinaryWriter writer;
    writer.Write(Count(active));
    for (const auto& competition : active) {
        const QByteArray image = CompetitionSerializer::Serialize(*competition);
        writer.Write(competition->Id, Count(image));
        writer.WriteBytes(image);
    }
    return writer.Bytes();
}
