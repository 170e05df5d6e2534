#pragma once

#include "engine/base/Files.h"
#include "server/contact/VerificationCodes.h"
#include "support/TestServer.h"

inline QString OutboxPath(const TestServer& server)
{
    return server.DataFolder() + '/' + VerificationCodes::OutboxFile;
}

/// The verification code that the server sent last.
inline QString LastCode(const TestServer& server)
{
    return QString::fromUtf8(Files::Read(OutboxPath(server))).trimmed().section('\t', -1);
}
