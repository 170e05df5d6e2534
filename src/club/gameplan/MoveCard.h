#pragma once

#include "engine/reflect/Reflection.h"
#include "engine/scene/SceneSingleton.h"

/// What a card dropped on another one does: the two change places, once the server has agreed.
class MoveCard : public SceneSingleton<MoveCard> {
public:
    Task<> Raycast(std::int64_t draggedUid, std::int64_t targetUid);
};

BOOST_DESCRIBE_STRUCT(MoveCard, (), (Raycast))
