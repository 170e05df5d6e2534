/*
 * Holds what the booster and the skill pickers share, while each of the two singletons at the
 * bottom supplies its own type and request address through the base constructor. Player and slot
 * arrive separately, through Initialize.
 */
#pragma once

#include "club/addons/AddOnItem.h"

/// Sells a booster or a skill of the user's choice, for the slot that the stats pop-up shows.
class AddOnSelectManager {
public:
    struct View {
        ResourceType token = {};
        std::vector<AddOnItem> items;
    } view;

    void Initialize(const Player& player, int slot);
    void RequestSe(const QString& id) const;
    void ViewDetails(const QString& id) const;

protected:
    // Protected, so only a derived class fixes the kind. The kind is kept by reference, so what
    // AddOnKind::Of returns must outlive the manager.
    AddOnSelectManager(InputStatsType type, QString uri) : _kind(AddOnKind::Of(type)), _uri(std::move(uri)) {}

private:
    const AddOnKind& _kind;
    QString _uri;
    std::int64_t _uid = 0;
    int _slotId = 0;
    std::vector<AddOn> _choices;
};

class BoosterSelectManager : public SceneSingleton<BoosterSelectManager>, public AddOnSelectManager {
public:
    BoosterSelectManager();
};

class SkillSelectManager : public SceneSingleton<SkillSelectManager>, public AddOnSelectManager {
public:
    SkillSelectManager();
};

BOOST_DESCRIBE_STRUCT(AddOnSelectManager::View, (), (token, items))
BOOST_DESCRIBE_STRUCT(BoosterSelectManager, (), (RequestSe, ViewDetails))
BOOST_DESCRIBE_STRUCT(SkillSelectManager, (), (RequestSe, ViewDetails))
