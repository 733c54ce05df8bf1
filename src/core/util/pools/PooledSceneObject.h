#pragma once

#include "core/util/runtime/SceneBehaviour.h"

// Marks an object that came from the SceneObjectPool.
class PooledSceneObject : public SceneBehaviour {
    DESCRIBED(PooledSceneObject, SceneBehaviour)

public:
    // The instance id of the template whose pool it belongs to.
    int PoolId() const { return m_poolId; }
    void SetPoolId(int id) { m_poolId = id; }
    // A pooled object is inactive.
    void SetPooled(bool pooled);

private:
    int m_poolId = 0;
};
