#pragma once

#include "engine/scene/SceneSingleton.h"

/// One link to a channel of the game.
struct SocialItem {
    /// Its member's name in the configuration.
    QString channel;
    QString socialName;
    QString url;
};

/// The links that the configuration has switched on.
class SocialManager : public SceneSingleton<SocialManager> {
public:
    struct View {
        std::vector<SocialItem> items;
    } view;

    SocialManager();

    void OpenUrl(const QString& url);

private:
    void Initialize();
};

BOOST_DESCRIBE_STRUCT(SocialItem, (), (channel, socialName, url))
BOOST_DESCRIBE_STRUCT(SocialManager::View, (), (items))
BOOST_DESCRIBE_STRUCT(SocialManager, (), (OpenUrl))
