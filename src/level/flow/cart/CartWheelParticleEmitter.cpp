/*
 * Shows the wheel dust only while the cart moves. OnAwake hides the particle object and subscribes
 * to the cart; OnCartMoving then switches it.
 */
#include "level/flow/cart/CartWheelParticleEmitter.h"

#include "level/flow/cart/Cart.h"

#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(CartWheelParticleEmitter) {
    FIELDS(m_particleSystem);
    INJECTS(m_cart);
}

void CartWheelParticleEmitter::OnAwake() {
    m_particleSystem->GetSceneObject()->SetActive(false);
    m_cart->MovingSubject.Subscribe(this, &CartWheelParticleEmitter::OnCartMoving);
}

void CartWheelParticleEmitter::OnCartMoving(bool moving) {
    // Repeated reports of the same state must not restart the effect.
    if (moving == m_particleSystem->IsEmitting()) return;
    if (moving) {
        m_particleSystem->GetSceneObject()->SetActive(true);
        m_particleSystem->Play();
    } else {
        m_particleSystem->Stop();
    }
}
