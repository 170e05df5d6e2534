#pragma once

#include "season/competitions/Competition.h"

#include <QByteArray>

/// The byte image in which the device and the server keep a competition. Neither direction asks who the user is.
namespace CompetitionSerializer {

QByteArray Serialize(const Competition& competition);

/// Raises an Error for an image that is cut short, or whose counts, numbers or ids do not fit each other.
std::shared_ptr<Competition> Deserialize(const QByteArray& bytes);

/// The image as it travels: raw-deflated, in Base64.
QString Pack(const Competition& competition);
std::shared_ptr<Competition> Unpack(const QString& text);

} // namespace CompetitionSerializer
