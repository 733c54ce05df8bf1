#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

class IDropToCollect {
public:
    virtual ~IDropToCollect() = default;
    virtual void OnTriggerGround() = 0;
};

// A sensor that tells the IDropToCollect on or above it when it reaches the ground.
class GroundTrigger : public Behaviour, public IContactListener {
    DESCRIBED(GroundTrigger, Behaviour)

private:
    void OnTriggerEnter(const Collision& collision) override;
};
