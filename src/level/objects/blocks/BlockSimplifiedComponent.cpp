/*
 * Registers the class for reflection without fields of its own.
 */
#include "level/objects/blocks/BlockSimplifiedComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockSimplifiedComponent) {}
