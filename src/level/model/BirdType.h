#pragma once

#include "engine/reflect/Enum.h"

// The kinds of bird. Level files store the numbers.
enum class BirdType { None, Cobb, Flick, Tumbo, Sorrel, Tansy, Quist };
ENUM_NAMES(BirdType, None, Cobb, Flick, Tumbo, Sorrel, Tansy, Quist)
