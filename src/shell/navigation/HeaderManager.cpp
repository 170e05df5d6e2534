#include "shell/navigation/HeaderManager.h"

#include "engine/reflect/EnumParser.h"
#include "shell/navigation/CanvasManager.h"

HeaderManager::HeaderManager()
{
    Listen(CanvasManager::OnCanvasShown, &HeaderManager::MarkTabOf);
}

void HeaderManager::SwitchHeader(HeaderType type)
{
    if (type != HeaderType::Shop)
        view.current = type;
}

void HeaderManager::MarkTabOf(CanvasType screen)
{
    // A screen without a tab of its own name is reached through Home.
    SwitchHeader(EnumParser<HeaderType>::TryParse(EnumName(screen)).value_or(HeaderType::Home));
}
