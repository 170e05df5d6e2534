#pragma once

#include "engine/assets/Pictures.h"

namespace IconLoader {

/// The key when it names a picture, and otherwise nothing. The views cache what they have drawn under a key.
inline QString GetCachedIcon(const QString& name)
{
    return Pictures::OrDefault(name, {});
}

} // namespace IconLoader
