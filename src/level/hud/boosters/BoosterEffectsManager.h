#pragma once

#include "config/items/BoosterType.h"
#include "ui/audio/AudioEvent.h"

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class ClipPlayer;
struct Event_BoosterActivated;

// Plays the flourish of each booster that is fired.
class BoosterEffectsManager : public Behaviour {
    DESCRIBED(BoosterEffectsManager, Behaviour)

public:
    struct BoosterEffectDef {
        DESCRIBED(BoosterEffectDef)

        ::BoosterType BoosterType = ::BoosterType::None;
        // Its object is shown for as long as its clip lasts.
        Ref<ClipPlayer> EffectSceneObject;
        std::string AudioEvent;
    };

private:
    void OnStart() override;
    void OnBoosterActivated(const Event_BoosterActivated& activated);

    std::vector<BoosterEffectDef> m_effects;
};
