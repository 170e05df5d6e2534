#pragma once

#include <QString>

/// The built-in banner pictures of campaigns and tournament events.
namespace CampaignHelper {

constexpr auto Default = "Data/CampaignImages/default";

/// The key of the first picture whose name contains `name` in any letter case; `Default` when there is none.
QString GetSprite(const QString& name);

} // namespace CampaignHelper
