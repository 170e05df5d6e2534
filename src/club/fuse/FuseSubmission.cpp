/*
 * Being offline outranks any reason from the rules, so only one toast appears. A new squad
 * replaces the stored one whole, and has to be in place before DataManager_Squad::Call runs.
 */
#include "club/fuse/FuseSubmission.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "engine/http/Http.h"
#include "shell/notices/LocalNotificationManager.h"

bool FuseSubmission::MayProceed(const QString& whyNot)
{
    const QString obstacle = Http::IsNetworkReachable() ? whyNot : "اتصال اینترنت برقرار نیست.";
    if (!obstacle.isEmpty())
        LocalNotificationManager::Ins().Error(obstacle);
    return obstacle.isEmpty();
}

void FuseSubmission::ReplaceSquad(const SquadCollection& squad)
{
    DataManager::data->squad = Squad::FromServer(squad);
    DataManager_Squad::Call();
}
