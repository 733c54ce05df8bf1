#include "level/objects/floating/CloudBlockComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CloudBlockComponent) {}
