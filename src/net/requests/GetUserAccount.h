#pragma once

#include "engine/scene/SceneSingleton.h"

#include <optional>

struct GetUserAccountResponseV3;

/// Fetches the whole account: once the players database is ready, and again after a new club has been registered.
class GetUserAccount : public SceneSingleton<GetUserAccount> {
public:
    static inline Event<> OnRequest;
    static inline Event<const GetUserAccountResponseV3&> OnResponse;

    /// The reply has been handed on. Its load may still be running, and may yet fail.
    static inline Event<> OnResponseSuccess;
    static inline Event<> OnResponseFailed;

    GetUserAccount();

    static Task<> TryToGetUserAccount();

    /// Reads the whole account, and reports a reply that cannot be read. Nothing hears of it.
    static Task<std::optional<GetUserAccountResponseV3>> Fetch();
};
