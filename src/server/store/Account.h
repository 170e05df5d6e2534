#pragma once

#include "net/records/GetUserAccountResponseV3.h"

/// A registered account: the record that the game is sent, in which every area is present, and its keys in the store.
struct Account : GetUserAccountResponseV3 {
    /// What other tables refer to. Unlike the device id, it never changes.
    std::int64_t id = 0;
    /// The credential of its owner. It appears in no reply to anyone else.
    QString deviceId;
    /// The opaque id under which other users see it.
    QString publicId;

    GetUserAccountResponseV3& Record() { return *this; }
    const GetUserAccountResponseV3& Record() const { return *this; }
};
