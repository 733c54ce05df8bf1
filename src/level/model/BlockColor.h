#pragma once

#include "engine/reflect/Enum.h"

// The colour of a kind of bird, and of the blocks that go with it.
enum class BlockColor { None, Zev, Yellow, Black, White, Pink, Grey };
ENUM_NAMES(BlockColor, None, Zev, Yellow, Black, White, Pink, Grey)
