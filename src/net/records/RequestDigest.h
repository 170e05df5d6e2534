#pragma once

#include "net/records/Envelopes.h"

#include <QByteArray>

/// What tells one request from another, whoever sends it and however often: its name and its payload.
QByteArray RequestDigest(const RequestStruct& request);
