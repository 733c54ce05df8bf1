#pragma once

#include "engine/base/Ref.h"

class CoreLevelManager;
class SceneObject;
class SceneObjectFactory;
class Transform;

// The shared rules that need to know about levels.
namespace GameUtils {

bool IsTutorialLevel(const CoreLevelManager& levelManager, int levelNumber);
// At the world's origin, unturned.
Ref<SceneObject> Spawn(const SceneObjectFactory& factory, const SceneObject* original, Transform* parent);

} // namespace GameUtils
