/*
 * Rebuilds the list of links from the game values each time DataManager::OnDataReady is raised.
 */
#include "shell/social/SocialManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/reflect/Reflection.h"

SocialManager::SocialManager()
{
    Listen(DataManager::OnDataReady, &SocialManager::Initialize);
}

void SocialManager::OpenUrl(const QString& url)
{
    Utilities::OpenUrl(url);
}

void SocialManager::Initialize()
{
    // Data can become ready more than once, and without this the links would pile up.
    view.items.clear();
    ForEachField<SocialDTO>([this](auto channel) {
        // The pointer picks the same member out of the loaded configuration.
        const SocialItemDto& item = GameValues::Get().socials.*channel.pointer;
        if (item.isActive)
            view.items.push_back({channel.name, item.name, item.address});
    });
}
