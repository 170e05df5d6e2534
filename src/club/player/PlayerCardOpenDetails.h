#pragma once

#include "core/model/Player.h"
#include "engine/scene/SceneSingleton.h"

/// Turns a tap on any player card into the event that opens its details.
class PlayerCardOpenDetails : public SceneSingleton<PlayerCardOpenDetails> {
public:
    /// The card, and whether it is the user's own.
    static inline Event<PlayerPtr, bool> OnOpenPlayerDetail;

    /// A card counts as the user's own only while `isPlayer` holds and the squad has it.
    void OnPointerClick(const QString& playerData, bool isPlayer);
};

BOOST_DESCRIBE_STRUCT(PlayerCardOpenDetails, (), (OnPointerClick))
