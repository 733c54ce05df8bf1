#pragma once

#include <array>

// Knuth's subtractive generator. Every player's birds follow from its sequence, so never change it.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    // In [0, limit).
    int Next(int limit);

private:
    static constexpr int Size = 55;

    // Counted from 1.
    std::array<int, Size + 1> m_state{};
    int m_cursor = 0;
    int m_laggedCursor = 21;
};
