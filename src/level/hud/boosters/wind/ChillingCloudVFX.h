#pragma once

#include "engine/scene/Behaviour.h"

// The cloud that carries the chilling wind across the level.
class ChillingCloudVFX : public Behaviour {
    DESCRIBED(ChillingCloudVFX, Behaviour)

public:
    // The snow that it trails.
    Ref<Transform> Tail() const { return m_tail; }

private:
    Ref<Transform> m_tail;
};
