/*
 * Copies the configuration's "TOW" entry into the static fields, replacing the values held before.
 */
#include "season/reference/TOW.h"

#include "core/config/ConfigEntries.h"
#include "core/config/GameConfig.h"

void TOW::Initialize(const GameConfig& config)
{
    const auto entry = config.TOW.Entry<TOWParser, PlainJson>("TOW");
    team = entry.team;
    endTime = entry.endTime;
    percent = entry.percent;
}
