#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

class Transform;

// The boosters' place in the level scene: it holds the chilling wind's path, and whatever a booster has under way.
class BoosterController : public Behaviour {
    DESCRIBED(BoosterController, Behaviour)

public:
    const std::vector<Ref<Transform>>& ChillingWindWaypoints() const { return m_chillingWindWaypoints; }

private:
    std::vector<Ref<Transform>> m_chillingWindWaypoints;
};
