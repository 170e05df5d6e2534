#pragma once

#include <QString>

/// The picture keys of the clubs' crests.
namespace TeamLogoHolder {

constexpr auto Default = "crests/default";

QString GetTeamLogo(const QString& teamId);

} // namespace TeamLogoHolder
