#pragma once

#include "engine/assets/Pictures.h"

namespace CountryFlagHolder {

/// The picture key of a nation's flag, whatever the letter case of its name, or of the default flag.
inline QString GetFlag(const QString& countryName)
{
    return Pictures::OrDefault("flags/" + countryName.toLower(), "flags/default");
}

} // namespace CountryFlagHolder
