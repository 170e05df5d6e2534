#pragma once

#include "net/records/JobRequest.h"

/// A phone number or an e-mail address, and the code that was sent to it.
using CodeProof = JobRequest<std::pair<QString, QString>>;

/// The game sends no shorter code.
inline constexpr int MinCodeLength = 3;
