#include "level/objects/blocks/ScrewsVisualsController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ScrewsVisualsController) {}
