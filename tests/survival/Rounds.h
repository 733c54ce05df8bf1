#pragma once

#include <algorithm>
#include <cstdlib>

// How often a survival test repeats its ordeal. scripts/survive asks for the full number, or for SURVIVAL_SHARE percent
// of it when a run must fit into a window of time.
inline int Rounds(int brief, int full) {
    if (!std::getenv("SLINGCART_FULL_SURVIVAL")) return brief;
    const char* share = std::getenv("SLINGCART_SURVIVAL_SHARE");
    return share ? std::max(brief, full * std::atoi(share) / 100) : full;
}
