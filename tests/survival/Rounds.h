#pragma once

#include <cstdlib>

// How often a survival test repeats its ordeal. scripts/survive asks for the full number.
inline int Rounds(int brief, int full) {
    return std::getenv("SLINGCART_FULL_SURVIVAL") ? full : brief;
}
