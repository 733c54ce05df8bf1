#pragma once

#include "engine/scene/Behaviour.h"

// Marks a level object as a block. TODO(blocks)
class BlockComponent : public Behaviour {};
