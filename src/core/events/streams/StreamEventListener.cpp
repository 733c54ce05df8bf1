/*
 * Describes the listener to reflection, with no fields or methods.
 */
#include "core/events/streams/StreamEventListener.h"

#include "engine/reflect/Describe.h"

DESCRIBE(StreamEventListener) {}
