#pragma once

#include "level/model/BlockColor.h"

// The letters in which a checkpoint lists its birds: K, F, U, L, T and G. Anything else throws std::out_of_range.
namespace BlockColorUtils {

BlockColor ToBirdColor(char colorLetter);
char ToBirdLetter(BlockColor color);

} // namespace BlockColorUtils
