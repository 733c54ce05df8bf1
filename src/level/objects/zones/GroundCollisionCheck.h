#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

class GameManager;

// On the ground: destroys what lands on it behind the cart.
class GroundCollisionCheck : public Behaviour, public IContactListener {
    DESCRIBED(GroundCollisionCheck, Behaviour)

private:
    void OnContactBegin(const Collision& collision) override;

    Inject<GameManager> m_gameManager;
};
