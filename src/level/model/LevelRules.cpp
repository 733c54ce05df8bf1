/*
 * Judges a level to be a tutorial by its difficulty alone, and creates scene objects through a
 * factory with a fixed position and rotation, leaving only the parent to the caller.
 */
#include "level/model/LevelRules.h"

#include "core/util/rules/LevelDifficulty.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/CoreLevelManager.h"

bool GameUtils::IsTutorialLevel(const CoreLevelManager& levelManager, int levelNumber) {
    return levelManager.GetLevelDifficulty(levelNumber) == LevelDifficulty::VeryEasy;
}

Ref<SceneObject> GameUtils::Spawn(const SceneObjectFactory& factory, const SceneObject* original, Transform* parent) {
    return factory.Create(original, Vector3(0), 0, parent);
}
