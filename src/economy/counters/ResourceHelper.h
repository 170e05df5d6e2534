#pragma once

#include <QString>

namespace ResourceHelper {

/// The picture key of a ResourceType or RewardType, by its name in any letter case; empty when it has no icon.
QString GetIcon(const QString& rewardType);

} // namespace ResourceHelper
