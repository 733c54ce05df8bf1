#pragma once

#include "level/hud/boosters/IBoosterImpl.h"
#include "level/hud/boosters/TargetZone.h"

#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <vector>

class BoosterController;
class GameManager;
class LevelObject;
class SceneObject;
class SceneObjectFactory;

// What the boosters share: their zone and the spawning of objects. A use lasts as long as its routine, and ends with
// the level.
class BoosterImplementationBase : public Object,
                                  public IBoosterImpl,
                                  public std::enable_shared_from_this<BoosterImplementationBase> {
    DESCRIBED(BoosterImplementationBase, Object)

public:
    void Activate(const IBoosterConfig& config, Vector2 targetZoneRange) override;
    std::vector<Ref<LevelObject>> GetSelectedObjects(const IBoosterConfig& /*config*/,
                                                     Vector2 /*targetZoneRange*/) const override {
        return {};
    }

protected:
    virtual Routine Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) = 0;

    // In the current checkpoint.
    TargetZone ZoneOf(const IBoosterConfig& config, Vector2 range) const;
    // Puts a new object into the current checkpoint.
    Ref<LevelObject> Spawn(const SceneObject* original, Vector2 position, float rotation) const;

    Inject<GameManager> m_gameManager;
    Inject<BoosterController> m_boosterController;

private:
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
