#pragma once

#include "net/records/ClubRecords.h"

/// The first and the last step of submitting, which both kinds of fuse share.
namespace FuseSubmission {

/// False, with a toast, when the device is offline or the rules gave a reason.
bool MayProceed(const QString& whyNot);

void ReplaceSquad(const SquadCollection& squad);

} // namespace FuseSubmission
