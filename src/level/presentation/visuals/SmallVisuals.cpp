/*
 * Holds four small behaviours that share no state: one works in each frame, one at the end of each
 * frame, one once at the start, and one only when called.
 */
#include "level/presentation/visuals/SmallVisuals.h"

#include "core/util/collections/ListExt.h"
#include "core/util/random/CosmeticRandom.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

DESCRIBE(PulsatingScript) {
    FIELDS(startScale, endScale, duration, curve);
}

void PulsatingScript::OnFrame() {
    // The step is set anew only at an end and repeated in between, so m_time may pass an end by up
    // to one step before it turns.
    if (m_time >= duration) oscillator = -Time::Delta();
    if (m_time <= 0) oscillator = Time::Delta();
    m_time += oscillator;
    // The curve is read at the time in seconds, so it has to span 0 to duration.
    GetTransform()->SetLocalScale(Math::Lerp(startScale, endScale, curve.Evaluate(m_time)));
}

DESCRIBE(SpriteRandomizer) {
    FIELDS(m_sprites, m_spriteRenderers);
}

void SpriteRandomizer::OnStart() {
    // Also keeps the modulo below from dividing by zero.
    if (m_sprites.empty()) return;
    ListExt::Shuffle(m_sprites, CosmeticRandom());
    size_t index = 0;
    for (const Ref<SpriteRenderer>& renderer : m_spriteRenderers) {
        // Sprites repeat only when renderers outnumber them: three sprites on four renderers go
        // out as 1, 2, 0, 1.
        renderer->SetSprite(m_sprites[++index % m_sprites.size()]);
    }
}

DESCRIBE(FixedRotation) {}

void FixedRotation::OnLateFrame() {
    GetTransform()->SetRotation(0);
}

DESCRIBE(LightTargetVisualsController) {
    FIELDS(ballSortingGroup);
    // Registered by name, so a rename breaks whatever calls it by that name.
    METHODS(SetBallSortingOrder);
}

void LightTargetVisualsController::SetBallSortingOrder(int order) {
    ballSortingGroup->SetSortingOrder(order);
}
