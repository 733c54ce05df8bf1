#pragma once

#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Observable.h"
#include "engine/base/OrderedSet.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class Collider;
class FXManager;
class FrogManager;
class GameManager;
class IAddressableCache;
class JointManager;
class LevelObject;
class SceneObjectFactory;
class UILevelGoals;

// When it is destroyed, makes a twin of each block, pig and box around it. A twin starts inside its source, and is
// destroyed again if physics has not pushed it clear of all blocks a moment later.
class DuplicatorComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(DuplicatorComponent, LevelObjectComponent)

public:
    static bool CanDuplicate(const LevelObject& source, bool ignoreIndestructible);
    // Gives the twin once its components have taken over the source's state; an empty one if there is to be none.
    Observable<Ref<LevelObject>> CreateDuplicateFrom(Ref<LevelObject> source, bool ignoreIndestructible);

    void OnKilled() override;

private:
    void SpawnObjects(const std::vector<Ref<Collider>>& colliders);
    Observable<Ref<LevelObject>> SpawnDuplicate(LevelObject& source, const SceneObject* original);
    void InitializeLevelObject(int checkpointIndex, const Ref<LevelObject>& twin, const LevelObject& source);
    void SetFree(const LevelObject& source) const;
    void ScheduleOverlapCheck(const Ref<LevelObject>& twin) const;
    void CheckDuplicationEffects(const LevelObject* twin);
    void FlashGoal(const LevelObject* object);

    float m_radius = 0;
    // How long a twin takes no damage.
    float m_damageCooldown = 0;
    float m_overlapCheckDelay = 0;
    // The share by which a twin is shrunk for the check.
    float m_overlapCheckSensitivity = 0;
    Ref<SceneObject> m_duplicationEffect;
    Ref<SceneObject> m_activationEffect;

    Inject<IAddressableCache> m_addressableCache;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<GameManager> m_gameManager;
    Inject<UILevelGoals> m_levelGoals;
    Inject<JointManager> m_jointManager;
    Inject<FrogManager> m_frogManager;
    Inject<FXManager> m_fxManager;

    OrderedSet<GoalType> m_seenGoals;
};
