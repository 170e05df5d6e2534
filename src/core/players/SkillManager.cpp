/*
 * Reads the skill catalogue from the configuration and looks up its entries by id.
 */
#include "core/players/SkillManager.h"

#include "engine/base/Lists.h"

void SkillManager::Initialize(const GameConfig& config)
{
    Data = config.skill.Entry<std::vector<SkillDto>>("skill");
}

const SkillDto* SkillManager::Find(const QString& key)
{
    return key.isEmpty() ? nullptr : FindBy(Data, &SkillDto::skillId, key);
}
