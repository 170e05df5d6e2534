#pragma once

#include "engine/scene/SceneSingleton.h"

BOOST_DEFINE_ENUM_CLASS(HeaderType, Home, Shop, Settings, Account, TeamWeek, Campaign)

/// The header's marked tab, which follows the main screen, and the club's crest beside the tabs.
class HeaderManager : public SceneSingleton<HeaderManager> {
public:
    struct View {
        HeaderType current = HeaderType::Home;
        QString crest;
    } view;

    HeaderManager();

    void SwitchHeader(HeaderType type);
    void MarkCurrentScreen();
};

BOOST_DESCRIBE_STRUCT(HeaderManager::View, (), (current, crest))
BOOST_DESCRIBE_STRUCT(HeaderManager, (), (SwitchHeader, MarkCurrentScreen))
