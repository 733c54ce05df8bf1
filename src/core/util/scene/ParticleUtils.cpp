/*
 * Takes the emission values out of particle systems, leaving zero rates and no bursts, and later
 * writes them back. The list forms pair settings with systems by position, so both calls need the
 * same systems in the same order. Stopping a system twice makes the second result hold the zeros.
 */
#include "core/util/scene/ParticleUtils.h"

#include <utility>

namespace ParticleUtils {

EmissionSettings StopEmission(ParticleSystem& system) {
    return {std::exchange(system.rate, 0.f), std::exchange(system.rateOverDistance, 0.f),
            std::exchange(system.bursts, {})};
}

void RestoreEmission(ParticleSystem& system, const EmissionSettings& settings) {
    system.rate = settings.rateOverTime;
    system.rateOverDistance = settings.rateOverDistance;
    system.bursts = settings.bursts;
}

std::vector<EmissionSettings> StopEmission(const std::vector<Ref<ParticleSystem>>& systems) {
    std::vector<EmissionSettings> settings;
    for (const Ref<ParticleSystem>& system : systems) {
        settings.push_back(StopEmission(*system));
    }
    return settings;
}

void RestoreEmission(const std::vector<Ref<ParticleSystem>>& systems, const std::vector<EmissionSettings>& settings) {
    for (size_t i = 0; i < systems.size(); ++i) {
        // With fewer settings than systems, `at` throws std::out_of_range after the earlier
        // systems have been restored.
        RestoreEmission(*systems[i], settings.at(i));
    }
}

} // namespace ParticleUtils
