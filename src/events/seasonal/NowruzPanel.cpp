#include "events/seasonal/NowruzPanel.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

constexpr int CountedDownTaps = 3;

} // namespace

NowruzPanel::NowruzPanel()
{
    Listen(DataManager::OnDataReady, &NowruzPanel::Initialize);
}

void NowruzPanel::Initialize()
{
    const GameValues& values = GameValues::Get();
    view = {.panels = values.nowruzActive, .main = values.minigameBannerActive, .icon = values.minigameBannerUrl};
}

void NowruzPanel::ShowCode()
{
    const GameValues& values = GameValues::Get();
    const int tapsLeft = values.minigameCounter - ++_counter;
    if (tapsLeft <= CountedDownTaps)
        LocalNotificationManager::Ins().Success(tapsLeft > 0 ? QString::number(tapsLeft) : values.minigameRewardCode);
}
