/*
 * Switches the object it sits on off while pooled and on while in use.
 */
#include "core/util/pools/PooledSceneObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(PooledSceneObject) {}

void PooledSceneObject::SetPooled(bool pooled) {
    GetSceneObject()->SetActive(!pooled);
}
