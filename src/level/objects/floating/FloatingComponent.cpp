/*
 * Keeps three things in step when an object starts or stops floating: the flag, the physics part
 * and the attached visuals. Setup, outside callers and contact with the sky all go through
 * SetFloatingState, so a change made to the flag alone would leave the other two behind.
 */
#include "level/objects/floating/FloatingComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(FloatingComponent) {
    FIELDS(m_isFloating, m_floatingTemplate, m_overrideScale);
    OPTIONAL_FIELDS(m_floatingParticlesTemplate, m_floatingSprite, m_overrideRenderer);
    INJECTS(m_physicsComponent, m_rendererComponent, m_floatingStateOverride);
}

void FloatingComponent::Setup() {
    Super::Setup();
    // Applied even when the flag is false, so that the physics part is told of either state.
    SetFloatingState(m_isFloating);
}

void FloatingComponent::SetFloatingState(bool floating) {
    m_isFloating = floating;
    m_physicsComponent->SetFloatingState(floating);
    InitFloatingState(floating);
}

void FloatingComponent::OnTriggerEnter(const Collision& collision) {
    if (collision.otherObject && collision.otherObject->Tag() == "Sky") {
        SetFloatingState(false);
    }
}

void FloatingComponent::InitFloatingState(bool activate) {
    // The old copies go first, whatever the new state, so setting the same state twice never
    // leaves two sets. The exchange empties each field as its copy is destroyed.
    Destroy(std::exchange(m_spawnedParticles, nullptr));
    Destroy(std::exchange(m_spawnedRenderer, nullptr));
    if (!activate) {
        return;
    }
    // A sibling's override replaces both the sprite and the particles. If it gives no particles,
    // none appear; the template here is not used in their place.
    const IFloatingStateOverride* own = m_floatingStateOverride;
    m_spawnedRenderer = Attach(m_floatingTemplate);
    m_spawnedRenderer->GetComponent<SpriteRenderer>()->SetSprite(own ? own->GetFloatingSprite() : m_floatingSprite);
    if (const Ref<SceneObject> particles = own ? own->GetFloatingParticles() : m_floatingParticlesTemplate) {
        m_spawnedParticles = Attach(particles);
    }
}

Ref<SceneObject> FloatingComponent::Attach(const SceneObject* original) const {
    // The override renderer wins, then the object's own. With neither, the copy sits at local
    // position 0 with scale 1.
    const Ref<Renderer> reference =
        m_overrideRenderer || !m_rendererComponent ? m_overrideRenderer : m_rendererComponent->GetRenderer();
    const Vector3 referenceScale = reference ? reference->GetTransform()->LocalScale() : Vector3(1);
    const Ref<SceneObject> copy = Instantiate(original, GetTransform());
    copy->GetTransform()->SetLocalPosition(reference ? reference->GetTransform()->LocalPosition() : Vector3(0));
    // Only x is tested: an override of (2, 3) gives the scale (2, 3, 1), while (0, 3) falls back
    // to the reference's scale.
    copy->GetTransform()->SetLocalScale(m_overrideScale.x > 0 ? Vector3(m_overrideScale, 1) : referenceScale);
    return copy;
}
