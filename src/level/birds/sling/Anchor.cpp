/*
 * Registers Anchor for reflection, with no fields or injected services.
 */
#include "level/birds/sling/Anchor.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Anchor) {}
