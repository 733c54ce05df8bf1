#pragma once

#include <cstdint>

// A seeded generator for choices that must come out the same on every device, whenever they are made again from the
// same stored data. The sequence is part of that data's meaning: never change it. Seed -1 draws only zeros.
class GameRandom {
public:
    // Throws std::invalid_argument for 0.
    explicit GameRandom(int64_t seed);

    // 31 bits, never negative.
    int NextInt();
    // In [0, |limit|); 0 for limit 0, without a draw.
    int NextInt(int limit);
    // In [min, max); max when they are equal, without a draw.
    int Range(int min, int max);
    // A generator made from this seed continues the sequence.
    int64_t GetCurrentSeed() const { return m_state; }

private:
    int64_t m_state;
};
