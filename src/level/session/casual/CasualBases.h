#pragma once

#include <string>

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/base/Rect.h"
#include "engine/scene/DataAsset.h"
#include "level/session/CoreEnums.h"

class Camera;
class Sprite;

// What a one-tap game built on our casual template implements. This game has level classes of its own instead.

class ISingleGoal {
public:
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

class CoreLevelCameraBase : public SceneBehaviour {
    DESCRIBED(CoreLevelCameraBase, SceneBehaviour)

public:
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
    virtual Routine LevelEndBallsAndBoostersPopRoutine() = 0;
    virtual void SkipLevelStartTransitions() = 0;
    virtual Ref<CoreLevelCameraBase> LevelCamera() const = 0;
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
    virtual std::string GetSpawnableTemplateGuid(const SceneObject& spawnable) const = 0;
    virtual Ref<SceneObject> GetSpawnableTemplateByGuid(const std::string& guid) const = 0;
};
