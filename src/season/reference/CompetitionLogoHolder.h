#pragma once

#include "core/model/CompetitionEnums.h"

#include <QString>

/// The picture keys of the competitions' logos and trophies, by sub-type. One without a picture gets the default.
namespace CompetitionLogoHolder {

QString Get(CompetitionType type, const QString& id);
QString GetTrophy(CompetitionType type, const QString& id);

QString League(const QString& id);

} // namespace CompetitionLogoHolder
