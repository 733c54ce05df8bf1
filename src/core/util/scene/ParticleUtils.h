#pragma once

#include "engine/render/particles/ParticleSystem.h"

#include <vector>

// Silences particle systems for a while. Particles that are already out live on.
namespace ParticleUtils {

struct EmissionSettings {
    ParticleValue rateOverTime;
    ParticleValue rateOverDistance;
    std::vector<ParticleBurst> bursts;
};

EmissionSettings StopEmission(ParticleSystem& system);
void RestoreEmission(ParticleSystem& system, const EmissionSettings& settings);
std::vector<EmissionSettings> StopEmission(const std::vector<Ref<ParticleSystem>>& systems);
void RestoreEmission(const std::vector<Ref<ParticleSystem>>& systems, const std::vector<EmissionSettings>& settings);

} // namespace ParticleUtils
