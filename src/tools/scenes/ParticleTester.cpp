/*
 * Plays one effect from a list again and again through two ways of spawning, side by side for
 * comparison. Two endless routines share the selected index: one waits and spawns, the other waits
 * and moves the index on. Both start in OnEnable, after the effects manager has been fetched.
 */
#include "tools/scenes/ParticleTester.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(ParticleTester) {
    OPTIONAL_FIELDS(m_effectInterval, m_effects, m_selectedEffect, m_useNormalParticleEffect,
                    m_useOptimizedParticleEffect);
    STATE(m_selectedEffect);
}

void ParticleTester::OnEnable() {
    m_fxManager = GetComponent<FXManager>();
    Spawner().Start(this);
    Selector().Start(this);
}

// The places are drawn from the cosmetic source, so that a test scene never moves a level's draws.
Routine ParticleTester::Spawner() {
    while (true) {
        co_await Seconds(m_effectInterval);
        // The wait stands before this check, so a turn that is skipped still takes its interval
        // and the loop does not spin.
        if (m_selectedEffect < 0 || m_selectedEffect >= static_cast<int>(m_effects.size()) || !m_fxManager) continue;
        // For values from 0 to 1, x lies within 4.5 of the middle and y within 1.5; the shifts
        // below centre the copies on -10 and 10.
        const float x = (CosmeticRandom().Value() - 0.5f) * 9;
        const float y = (CosmeticRandom().Value() - 0.5f) * 3;
        const SceneObject* effect = m_effects[static_cast<std::size_t>(m_selectedEffect)].Get();
        if (m_useNormalParticleEffect) m_fxManager->SpawnFX(effect, {x - 10, y, 0}, {}, 1);
        if (m_useOptimizedParticleEffect) m_fxManager->SpawnOptimizedFX(effect, {x + 10, y, 0});
    }
}

Routine ParticleTester::Selector() {
    while (true) {
        co_await Seconds(10);
        // With three effects the index goes 0, 1, 2, 0. An empty list is left out, as the
        // remainder by zero is undefined.
        if (!m_effects.empty()) m_selectedEffect = (m_selectedEffect + 1) % static_cast<int>(m_effects.size());
    }
}
