#pragma once

#include "level/hud/boosters/TargetZone.h"

#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <vector>

class BoosterConfigBase;
class BoosterController;
class GameManager;
class LevelObject;
class SceneObject;
class SceneObjectFactory;

// One use of a booster, or one look at what it would hit. A use lasts as long as its routine, and ends with the level.
class BoosterImplementationBase : public Object, public std::enable_shared_from_this<BoosterImplementationBase> {
    DESCRIBED(BoosterImplementationBase, Object)

public:
    void Activate(const BoosterConfigBase& config, Vector2 targetZoneRange);
    // What to highlight.
    virtual std::vector<Ref<LevelObject>> GetSelectedObjects(const BoosterConfigBase& /*config*/,
                                                             Vector2 /*targetZoneRange*/) const {
        return {};
    }

protected:
    virtual Routine Run(Ref<const BoosterConfigBase> config, Vector2 targetZoneRange) = 0;

    // In the current checkpoint.
    TargetZone ZoneOf(const BoosterConfigBase& config, Vector2 range) const;
    // Puts a new object into the current checkpoint.
    Ref<LevelObject> Spawn(const SceneObject* original, Vector2 position, float rotation) const;

    Inject<GameManager> m_gameManager;
    Inject<BoosterController> m_boosterController;

private:
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
