#pragma once

#include "engine/reflect/Described.h"

// The damage that is added after repeated failures: for each difficulty, a list by the number of tries.
struct SafetyNetConfig {
    DESCRIBED(SafetyNetConfig)

    bool Enabled() const { return m_enabled; }
    // The most that it and the fine tuner add together.
    float SafetyNetCap() const { return m_safetyNetCap; }

    bool m_enabled = false;
    float m_safetyNetCap = 0;
    std::vector<float> m_veryEasy;
    std::vector<float> m_easy;
    std::vector<float> m_average;
    std::vector<float> m_tough;
    std::vector<float> m_hard;
    std::vector<float> m_extreme;
};
