#pragma once

#include "engine/binary/BinaryReader.h"
#include "engine/binary/BinaryWriter.h"
#include "season/competitions/Standings.h"

/// The team block and the fixture block, with which the image of every kind of competition ends.
namespace ImageBlocks {

void WriteTeams(BinaryWriter& writer, const TeamShells& teams);
void WriteMatches(BinaryWriter& writer, const Fixtures& matches);

/// Also reads the older layout, whose teams had no formation, tactic or head coach.
TeamShells ReadTeams(BinaryReader& reader);
Fixtures ReadMatches(BinaryReader& reader, const TeamShells& teams);

/// Raises the Error for a part of an image that does not fit.
void Require(bool fits, const char* what);

} // namespace ImageBlocks
