/*
 * Advances a 64-bit state with shifts and xors, and derives each draw from its low 31 bits.
 */
#include "core/util/random/GameRandom.h"

#include <stdexcept>

GameRandom::GameRandom(int64_t seed) : m_state(seed) {
    if (seed == 0) {
        throw std::invalid_argument("Seed cannot be zero.");
    }
}

// The right shifts are arithmetic on purpose.
int GameRandom::NextInt() {
    m_state ^= m_state >> 12;
    // Shifted as unsigned, so the bits pushed out at the top are simply dropped.
    m_state ^= static_cast<int64_t>(static_cast<uint64_t>(m_state) << 25);
    m_state ^= m_state >> 27;
    return static_cast<int>((0 - static_cast<uint64_t>(m_state)) & 0x7FFFFFFF);
}

int GameRandom::NextInt(int limit) {
    return limit == 0 ? 0 : NextInt() % limit;
}

int GameRandom::Range(int min, int max) {
    // Unsigned arithmetic wraps where max - min could overflow. Range(5, 8) has span 3 and gives
    // 5, 6 or 7.
    const auto span = static_cast<int>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    return static_cast<int>(static_cast<uint32_t>(min) + static_cast<uint32_t>(NextInt(span)));
}
