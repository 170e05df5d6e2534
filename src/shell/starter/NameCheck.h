#pragma once

#include <QString>

/// The length checks of the names that the user types. A name that fails has been refused with a toast.
namespace NameCheck {

bool Manager(const QString& name);
bool Club(const QString& name);

} // namespace NameCheck
