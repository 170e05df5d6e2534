/*
 * Holds the configured stadium list; Initialize replaces it, so pointers from Find must not
 * outlive a reload.
 */
#include "club/stadium/StadiumCatalogue.h"

#include "engine/base/Lists.h"

void StadiumCatalogue::Initialize(const GameConfig& config)
{
    _data = config.stadium.Entry<std::vector<StadiumDataModel>>("Stadium");
}

const StadiumDataModel* StadiumCatalogue::Find(const QString& id)
{
    return FindBy(_data, &StadiumDataModel::id, id);
}
