#include "level/objects/rails/Spline.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Spline) {}
