/*
 * The shared base holds the purchase steps, and the two scene singletons differ in the kind and
 * the request address that they pass to its constructor. Initialize has to come before RequestRa,
 * which buys for the stored card and slot at the cost held in the view.
 */
#pragma once

#include "club/addons/AddOn.h"

/// Sells a booster or a skill that the server draws, for the slot that the stats pop-up shows.
class AddOnRandomManager {
public:
    struct View {
        QString noun;
        ResourceType token = {};
        int cost = 0;
    } view;

    void Initialize(const Player& player, int slot);
    void RequestRa() const;

protected:
    AddOnRandomManager(InputStatsType type, QString uri) : _kind(AddOnKind::Of(type)), _uri(std::move(uri)) {}

private:
    // Refers to a row of the static table in AddOnKind::Of, so it stays valid as long as the
    // program runs.
    const AddOnKind& _kind;
    QString _uri;
    std::int64_t _uid = 0;
    int _slotId = 0;
};

class BoosterRandomManager : public SceneSingleton<BoosterRandomManager>, public AddOnRandomManager {
public:
    BoosterRandomManager();
};

class SkillRandomManager : public SceneSingleton<SkillRandomManager>, public AddOnRandomManager {
public:
    SkillRandomManager();
};

BOOST_DESCRIBE_STRUCT(AddOnRandomManager::View, (), (noun, token, cost))
BOOST_DESCRIBE_STRUCT(BoosterRandomManager, (), (RequestRa))
BOOST_DESCRIBE_STRUCT(SkillRandomManager, (), (RequestRa))
