/*
 * Keeps the marked tab in step with the main screen by matching the names of the two enumerations:
 * Settings marks Settings, while Club has no tab and marks Home.
 */
#include "shell/navigation/HeaderManager.h"

#include "core/data/DataManager.h"
#include "engine/reflect/EnumParser.h"
#include "shell/navigation/CanvasManager.h"

HeaderManager::HeaderManager()
{
    Listen(CanvasManager::OnCanvasShown, &HeaderManager::MarkCurrentScreen);
    Listen(DataManager::OnReciveTeam, [this](const Team& team) { view.crest = team.GetLogo(); });
}

void HeaderManager::SwitchHeader(HeaderType type)
{
    // The shop opens over a screen, so the tab of that screen stays marked.
    if (type != HeaderType::Shop)
        view.current = type;
}

void HeaderManager::MarkCurrentScreen()
{
    // Read from the manager, not from the event, because the event also comes for the shop, which
    // never becomes the current screen.
    const CanvasType screen = CanvasManager::Ins().LasrController().value_or(CanvasType::Home);
    // A screen without a tab of its own name is reached through Home.
    SwitchHeader(EnumParser<HeaderType>::TryParse(EnumName(screen)).value_or(HeaderType::Home));
}
