#pragma once

#include "economy/packs/Pack.h"

/// A timed promotion.
struct Banner {
    QString title;
    QString description;
    std::int64_t startDate = 0;
    std::int64_t expireDate = 0;
    /// The `CanvasType` that a tap opens.
    QString canvasType;
    QString backgroundColor;
    /// A picture's address or, with `hasLocalBg`, the name of a built-in one.
    QString backgroundImage;
    QString timerColor;
    bool deactiveUntilStart = false;
    bool hasLocalBg = false;
};
BOOST_DESCRIBE_STRUCT(Banner, (),
                      (title, description, startDate, expireDate, canvasType, backgroundColor, backgroundImage,
                       timerColor, deactiveUntilStart, hasLocalBg))

/// An entry of the configuration's section "banner_pack".
struct Banner_Pack : Banner {
    QString referencePackId;
    std::vector<PackPlayer> players;
};
BOOST_DESCRIBE_STRUCT(Banner_Pack, (Banner), (referencePackId, players))
