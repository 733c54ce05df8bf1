/*
 * Declares a box that reacts to damage with a timed routine. The first stage change starts it, and
 * the routine itself ends in the destruction of the box.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class ClipPlayer;
class FXManager;

// A box of glue. When its first damage stage is gone it burns a short fuse, and then makes the blocks around it sticky.
class StickySpreaderBoxComponent : public LevelObjectComponent, public IDamageStateChanged, public IDestroyable {
    DESCRIBED(StickySpreaderBoxComponent, LevelObjectComponent)

public:
    static constexpr float DEFAULT_EFFECT_RADIUS = 2.5f;
    static constexpr float DEFAULT_FUSE_TIME = 0.5f;

    void OnDamageStageChanged(int stage) override;
    void OnKilled() override;

private:
    Routine StartFuse();
    void Activate();
    void Animate();
    void ShowParticles();
    void Effect();

    // Measured from the box's own position.
    float m_effectRadius = DEFAULT_EFFECT_RADIUS;
    // In seconds, from the first stage change to the spreading.
    float m_fuseTime = DEFAULT_FUSE_TIME;
    Ref<ClipPlayer> m_fuseAnimation;
    Ref<SceneObject> m_destructionParticle;
    // Delays only the look of the blocks; they can weld from the moment of the effect.
    float m_stickyVisualsDelay = 0;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    Inject<FXManager> m_fxManager;
    // Never set back, so a box burns one fuse in its life.
    bool m_activated = false;
};
