#pragma once

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/reflect/EnumParser.h"

/// Any member of a described enumeration, each as likely as the others.
template <class T>
T RandomMember()
{
    return EnumValues<T>()[Random::Range(0, Count(EnumValues<T>()))];
}
