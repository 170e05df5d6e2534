/*
 * Looks up reward pictures in a fixed list by a part of the name.
 */
#include "economy/counters/ResourceHelper.h"

#include "engine/base/Lists.h"

namespace {

struct Sprite {
    QString name;
    QString picture = "icons/" + name;
};

const std::vector<Sprite> RewardSprites{
    {"Gem"},    {"Coin"},      {"TToken"},        {"AnalyzeToken"}, {"AToken", "icons/AnalyzeToken"},
    {"Energy"}, {"BoosterSe"}, {"BoosterRa"},     {"SkillSe"},      {"SkillRa"},
    {"Player"}, {"Headcoach"}, {"TrainingCoach"}, {"Doctor"},       {"Special", "art/gift"},
};

} // namespace

QString ResourceHelper::GetIcon(const QString& rewardType)
{
    // The first entry that contains the text wins, so order matters: "token" finds TToken.
    const Sprite* found = FindIf(
        RewardSprites, [&](const Sprite& sprite) { return sprite.name.contains(rewardType, Qt::CaseInsensitive); });
    // Every name contains the empty text, which would otherwise give the first icon.
    return found && !rewardType.isEmpty() ? found->picture : QString();
}
