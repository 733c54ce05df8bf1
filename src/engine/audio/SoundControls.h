#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundEvent.h"
#include "engine/base/Ref.h"

class SceneObject;

// The values that steer sounds. Named values are states when they are global and switches when they are an emitter's;
// an emitter's own value wins over the global one. An empty emitter stands for the global values.
class SoundControls {
public:
    static constexpr const char* NoValue = "None";

    void SetValue(const std::string& group, const std::string& value, const Ref<SceneObject>& emitter = {});
    void SetParameter(const std::string& name, float value, const Ref<SceneObject>& emitter = {});

    std::string Value(const std::string& group, const Ref<SceneObject>& emitter = {}) const;
    float Parameter(const std::string& name, const Ref<SceneObject>& emitter = {}) const;
    bool Holds(const SoundCondition& condition, const Ref<SceneObject>& emitter = {}) const;
    bool AllHold(const std::vector<SoundCondition>& conditions, const Ref<SceneObject>& emitter) const;

    // Drops the values of destroyed emitters, except those that are still heard.
    void ForgetDestroyed(const std::vector<Ref<SceneObject>>& stillHeard);

private:
    template <class T>
    using ByEmitter = std::map<Ref<SceneObject>, std::map<std::string, T>>;

    ByEmitter<std::string> m_values;
    ByEmitter<float> m_parameters;
};
