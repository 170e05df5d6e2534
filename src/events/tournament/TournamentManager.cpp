/*
 * Keeps one banner for each active event of the configuration, with a countdown that writes into
 * it. Initialize rebuilds them all when the data is ready and again after a registration, and Open
 * hands a copy of the chosen event to the panel.
 */
#include "events/tournament/TournamentManager.h"

#include "core/data/DataManager.h"
#include "events/campaign/CampaignHelper.h"
#include "events/tournament/TournamentLoader.h"
#include "shell/startup/ConfigManager.h"

TournamentManager::TournamentManager()
{
    Listen(DataManager::OnDataReady, &TournamentManager::Initialize);
}

TournamentCollection* TournamentManager::EntryOf(const QString& tournamentId)
{
    return FindBy(DataManager::data->tournament.items, &TournamentCollection::tournamentId, tournamentId);
}

void TournamentManager::Initialize()
{
    // The countdowns go first, as their callbacks write to the banners by index.
    _countdowns.clear();
    view.banners.clear();
    Data.clear();
    for (const auto& [key, tournament] : ConfigManager::file.tournament.Entries<TournamentDto>()) {
        if (tournament.isActive)
            AddBanner(Data.emplace_back(tournament));
    }
}

void TournamentManager::Open(const QString& tournamentId)
{
    if (const TournamentDto* tournament = FindBy(Data, &TournamentDto::tournamentId, tournamentId))
        TournamentLoader::Ins().Initialize(*tournament);
}

void TournamentManager::AddBanner(const TournamentDto& tournament)
{
    // The count before the insertion is the new banner's index, 0 for the first. The callback
    // keeps the index because a reference would dangle once the vector grows.
    const int index = Count(view.banners);
    view.banners.push_back({.tournamentId = tournament.tournamentId,
                            .icon = CampaignHelper::GetSprite(tournament.bannerId),
                            .imageUrl = tournament.imageUrl,
                            .title = tournament.title,
                            .description = tournament.description,
                            .totalRewards = QString::number(Count(tournament.rewards)) + " جایزه",
                            .isRegistered = EntryOf(tournament.tournamentId) != nullptr});
    // Must follow the insertion, because the callback runs at once. The list keeps each countdown
    // at its address, on which the `this` in its own callback relies.
    _countdowns.emplace_back().Start(tournament, [this, index](TournamentPhase phase, const QString& text) {
        view.banners[index].phase = phase;
        view.banners[index].timerTxt = text;
    });
}
