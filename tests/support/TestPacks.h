#pragma once

#include "economy/packs/Pack.h"
#include "support/TestServer.h"

/// The pack of one of the built configuration's entries, as it stands on the server's clock.
inline Pack PackOf(TestServer& server, const QString& entry)
{
    return server.Config().pack.Entry<Pack>(entry);
}
