/*
 * The constructor fills 55 numbers from the seed and mixes them in four passes; each Next then
 * replaces one with its difference from another and scales it to the limit.
 */
#include "level/session/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int GoldenSeed = 161803398;

// Large seeds overflow here, and must do so in the same way everywhere.
int Subtract(int a, int b) {
    const int difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    return difference < 0 ? difference + Modulus : difference;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The smallest int has no positive counterpart, so std::abs cannot take it.
    int previous = GoldenSeed - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    int next = 1;
    m_state[Size] = previous;
    for (int step = 1; step < Size; ++step) {
        // 21 and 55 share no factor, so steps 1 to 54 fill slots 1 to 54 once each: 21, 42, 8 and
        // so on.
        m_state[21 * step % Size] = next;
        previous = std::exchange(next, Subtract(previous, next));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int index = 1; index <= Size; ++index) {
            m_state[index] = Subtract(m_state[index], m_state[1 + (index + 30) % Size]);
        }
    }
}

int SubtractiveRandom::Next(int limit) {
    m_cursor = m_cursor % Size + 1;
    m_laggedCursor = m_laggedCursor % Size + 1;
    int& value = m_state[m_cursor];
    value = Subtract(value, m_state[m_laggedCursor]);
    // Modulus itself would scale to limit, which is out of range.
    if (value == Modulus) --value;
    return static_cast<int>(value * (1.0 / Modulus) * limit);
}
