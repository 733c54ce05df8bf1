/*
 * Declares abstract interfaces for the parts of a casual level, with almost no code of their own.
 * CoreLevelBase is the hub: from it callers reach the boosters, the camera, the goals and the core
 * manager. The goals component hands out CoreLevelGoalsDataBase, which counts the moves and lists
 * the single goals, and IFlyingGoalObjectManager takes one of those goals to tell which target an
 * object flies to.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/rules/CoreEnums.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/base/Rect.h"
#include "engine/scene/DataAsset.h"

// Forward declarations are enough here, since these types appear only inside Ref.
class Camera;
class Sprite;
namespace CommonCore {
class CoreManagerBase;
}

// What a one-tap game built on our casual template implements. This game has level classes of its own instead.

class ISingleGoal {
public:
    // Goals are held through pointers to this interface, so destruction has to reach the
    // implementing class.
    virtual ~ISingleGoal() = default;

    virtual int Amount() const = 0;
    virtual int OriginalAmount() const = 0;
    virtual Ref<SceneObject> Target() const = 0;
    virtual CoreEnums::Level::GoalType Type() const = 0;
    virtual int TargetId() const = 0;
    virtual std::string TargetGuid() const = 0;
    virtual bool OnlySpawnGoalAmount() const = 0;
    virtual std::string GetAnalyticName() const = 0;
};

class CoreLevelGoalsDataBase {
public:
    virtual ~CoreLevelGoalsDataBase() = default;
    virtual int MovesLeft() const = 0;
    virtual int MovesAmount() const = 0;
    virtual int MovesAdded() const = 0;
    // The vector is returned by value, but its entries are shared pointers, so a caller's copy
    // still refers to the same goal objects.
    virtual std::vector<std::shared_ptr<ISingleGoal>> Goals() const = 0;
    virtual int Difficulty() const = 0;
    virtual CoreEnums::Level::DifficultyLabelType DifficultyLabel() const = 0;
};

class CoreLevelDataBase {
public:
    virtual ~CoreLevelDataBase() = default;
    virtual std::shared_ptr<CoreLevelGoalsDataBase> LevelGoalData() const = 0;
};

class CoreLevelGoalsBase : public Behaviour {
    DESCRIBED(CoreLevelGoalsBase, Behaviour)

public:
    virtual float Progress() const = 0;
    virtual std::shared_ptr<CoreLevelGoalsDataBase> Data() const = 0;
    virtual void OnMoreMoves(int amount) = 0;
};

class CorePowerUpManagerBase : public Behaviour {
    DESCRIBED(CorePowerUpManagerBase, Behaviour)

public:
    virtual void CancelAll() = 0;
};

class CoreBoosterManagerBase : public Behaviour {
    DESCRIBED(CoreBoosterManagerBase, Behaviour)

public:
    bool InitDone = false;

    // Getter and setter are overloads of one name; both are pure, so a concrete class has to
    // override both.
    virtual bool SkipEnding() const = 0;
    virtual void SkipEnding(bool skip) = 0;
    virtual bool HasActiveBoosters() const = 0;
    virtual std::vector<Ref<SceneObject>> Boosters() const = 0;
    virtual int BoosterCount() const = 0;
    virtual int MaxBoosterCombo() const = 0;
    // A Vector3 cannot say that there is no booster, so ask HasActiveBoosters first.
    virtual Vector3 GetLowestBoosterPosition() const = 0;
    virtual Ref<SceneObject> CreateBooster(int boosterId, Vector3 position) = 0;
    virtual void ManualExplosion(const SceneObject& booster) = 0;
    virtual void SendCustomBlastEvent(const SceneObject& booster) = 0;
};

class IFlyingGoalObjectManager {
public:
    virtual ~IFlyingGoalObjectManager() = default;
    virtual void SetTarget(const ISingleGoal& goal, Ref<Transform> target) = 0;
    virtual void SpawnFlyingObject(const ISingleGoal& goal, Vector3 from) = 0;
};

class CoreLevelCameraBase : public SceneBehaviour {
    DESCRIBED(CoreLevelCameraBase, SceneBehaviour)

public:
    // The leading :: names the class, because inside this class Camera means the method.
    virtual Ref<::Camera> Camera() const = 0;
    virtual bool IsCameraMoving() const = 0;
    virtual int CurrentSpawnScreen() const = 0;
    virtual bool IsPreviewCompleted() const = 0;
    virtual Rect GetScreenBounds() const = 0;
};

class CoreLevelBase : public SceneBehaviour {
    DESCRIBED(CoreLevelBase, SceneBehaviour)

public:
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed() = 0;
    virtual void OutOfMoves() = 0;
    virtual LevelType CurrentLevelType() const = 0;
    virtual Ref<CoreBoosterManagerBase> Boosters() const = 0;
    // A coroutine: the caller has to await it to know when the popping has finished.
    virtual Routine LevelEndBallsAndBoostersPopRoutine() = 0;
    virtual void SkipLevelStartTransitions() = 0;
    virtual Ref<CoreLevelCameraBase> LevelCamera() const = 0;
    virtual Ref<CoreLevelGoalsBase> LevelGoals() const = 0;
    virtual Ref<CommonCore::CoreManagerBase> CoreManagerRef() const = 0;
    virtual void PrepareScreenshot() = 0;
};

class CoreSceneObject : public SceneBehaviour {
    DESCRIBED(CoreSceneObject, SceneBehaviour)

public:
    virtual Ref<Sprite> GetMatchableSprite(int id) const = 0;
};

class CoreTemplateManagerBase : public DataAsset {
    DESCRIBED(CoreTemplateManagerBase, DataAsset)

public:
    // The two methods are opposites: the guid this gives for an object can be passed to
    // GetSpawnableTemplateByGuid to find its template again.
    virtual std::string GetSpawnableTemplateGuid(const SceneObject& spawnable) const = 0;
    virtual Ref<SceneObject> GetSpawnableTemplateByGuid(const std::string& guid) const = 0;
};
