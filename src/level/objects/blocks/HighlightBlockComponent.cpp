#include "level/objects/blocks/HighlightBlockComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(HighlightBlockComponent) {}
