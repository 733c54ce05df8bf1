/*
 * Waits until the bird's renderer is enabled and the refresh time has passed, then draws a variant
 * by weight and sends its value as an animation event.
 */
#include "level/birds/animation/BirdAnimationRandomizer.h"

#include "core/events/records/BirdEvents.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Time.h"
#include "level/birds/Bird.h"

DESCRIBE(BirdAnimationRandomizer::Variant) {
    FIELDS(debugName, value, weight);
}

DESCRIBE(BirdAnimationRandomizer) {
    FIELDS(m_parameterName, m_variants, m_randomizeOnce, m_refreshTime);
}

void BirdAnimationRandomizer::OnStart() {
    m_parameter = ParameterId(m_parameterName);
    m_bird = GetComponent<Bird>();
}

void BirdAnimationRandomizer::OnFrame() {
    if (!m_bird->GetRenderer()->IsEnabled()) return;
    m_timer += Time::Delta();
    // Time with the renderer off is not counted.
    if (m_timer <= m_refreshTime) return;
    m_timer = 0;
    PickVariant();
    if (m_randomizeOnce) Destroy(this);
}

void BirdAnimationRandomizer::PickVariant() {
    float total = 0;
    for (const Variant& variant : m_variants) {
        total += variant.weight;
    }
    // With weights 1 and 3, a random value of 0.5 gives a draw of 2; taking off 1 leaves 1, and
    // taking off 3 goes below zero, so the second is picked.
    float draw = Random::Value() * total;
    for (const Variant& variant : m_variants) {
        draw -= variant.weight;
        if (draw <= 0)
            return EventManager::Send(Event_AnimationInt(m_bird, m_parameter, variant.value, variant.debugName));
    }
}
