/*
 * Stores states, switches and parameters by emitter and then by name, and answers the conditions
 * that steer actions, layers and buses. Reads go through Find, which falls back from the emitter
 * to the global scope and then to a default.
 */
#include "engine/audio/SoundControls.h"

#include <algorithm>

namespace {

template <class Scopes, class T>
T Find(const Scopes& scopes, const Ref<SceneObject>& emitter, const std::string& name, T fallback) {
    // The fallback is per name: an emitter with its own value for one group still sees the global
    // value of another.
    for (const Ref<SceneObject>& key : {emitter, Ref<SceneObject>()}) {
        const auto scope = scopes.find(key);
        if (scope != scopes.end() && scope->second.contains(name)) return scope->second.at(name);
    }
    return fallback;
}

} // namespace

void SoundControls::SetValue(const std::string& group, const std::string& value, const Ref<SceneObject>& emitter) {
    m_values[emitter][group] = value;
}

void SoundControls::SetParameter(const std::string& name, float value, const Ref<SceneObject>& emitter) {
    m_parameters[emitter][name] = value;
}

std::string SoundControls::Value(const std::string& group, const Ref<SceneObject>& emitter) const {
    return Find(m_values, emitter, group, std::string(NoValue));
}

float SoundControls::Parameter(const std::string& name, const Ref<SceneObject>& emitter) const {
    return Find(m_parameters, emitter, name, 0.0f);
}

bool SoundControls::Holds(const SoundCondition& condition, const Ref<SceneObject>& emitter) const {
    // One matching value is enough. An unset group matches a condition that lists "None".
    return std::ranges::count(condition.values, Value(condition.group, emitter)) > 0;
}

bool SoundControls::AllHold(const std::vector<SoundCondition>& conditions, const Ref<SceneObject>& emitter) const {
    // True for an empty list, so an action without conditions is always performed.
    return std::ranges::all_of(conditions, [&](const SoundCondition& condition) { return Holds(condition, emitter); });
}

void SoundControls::ForgetDestroyed(const std::vector<Ref<SceneObject>>& stillHeard) {
    const auto isForgotten = [&](const auto& scope) {
        const Ref<SceneObject>& emitter = scope.first;
        // The global scope has no emitter set, so it is never dropped.
        return emitter.IsSet() && !emitter.IsAlive() && std::count(stillHeard.begin(), stillHeard.end(), emitter) == 0;
    };
    std::erase_if(m_values, isForgotten);
    std::erase_if(m_parameters, isForgotten);
}
