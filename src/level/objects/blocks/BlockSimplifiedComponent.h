#pragma once

#include "level/objects/blocks/HingedBlock.h"

// Screws and debris for an object that draws itself.
class BlockSimplifiedComponent : public HingedBlock {
    DESCRIBED(BlockSimplifiedComponent, HingedBlock)
};
