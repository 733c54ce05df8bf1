#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class IUIBar;
class SceneObject;
class SceneObjectFactory;
class Transform;

// Shows a payment: coins fly one after another, and each landing takes a step off a counter. The inventory is not
// touched.
namespace FloatingCoin {

// Coins that have not set off when the scene changes never do, and then `onComplete` is not called.
void FlyingSequence(Vector3 start, Vector3 target, Ref<SceneObject> floaterTemplate, int coinUpdateValue,
                    Ref<IUIBar> uiBar, Ref<Transform> parentContainer, int amountParticles,
                    Ref<SceneObjectFactory> sceneObjectFactory, Delegate<> onComplete = {});

} // namespace FloatingCoin
