#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

// Posts one event whenever it is enabled.
class AudioTrigger : public Behaviour {
    DESCRIBED(AudioTrigger, Behaviour)

public:
    enum class Trigger { OnEnable };
    friend ENUM_NAMES(Trigger, OnEnable);

private:
    void OnEnable() override;

    std::string m_audioEvent;
    Trigger m_trigger = Trigger::OnEnable;
    // Makes its object the emitter, which is what DestroyOnStop listens to.
    bool m_fromOwnObject = false;
};
