#pragma once

#include "engine/reflect/Described.h"
#include "meta/events/IdleEventActions.h"

// Shows the maker's new messages on the map. TODO(player-messages)
class PlayerCommAction : public IdleAction {
    DESCRIBED(PlayerCommAction, IdleAction)
};
