#pragma once

#include "engine/base/Random.h"

// The source for choices that only show or sound. Drawing from it never changes how a seeded run goes.
RandomSource& CosmeticRandom();
