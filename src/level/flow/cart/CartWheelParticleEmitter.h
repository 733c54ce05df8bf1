/*
 * Listens to the injected cart and drives one particle system, so it keeps no moving state of its
 * own.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Cart;
class ParticleSystem;

// Raises dust while the cart moves.
class CartWheelParticleEmitter : public Behaviour {
    DESCRIBED(CartWheelParticleEmitter, Behaviour)

    void OnAwake() override;
    void OnCartMoving(bool moving);

    Ref<ParticleSystem> m_particleSystem;
    Inject<Cart> m_cart;
};
