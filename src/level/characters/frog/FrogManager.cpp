/*
 * Gives FrogManager its reflection entry, with no fields or injections to declare.
 */
#include "level/characters/frog/FrogManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FrogManager) {}
