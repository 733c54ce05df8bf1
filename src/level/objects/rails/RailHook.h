#pragma once

#include "engine/base/Vector.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "level/flow/checkpoints/MoveToNextCheckpointComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

#include <vector>

class Checkpoint;
class CoreLevel;
class PhysicsComponent;
class Rail;
class TargetJoint;

// A body that is drawn along in a fixed direction until it touches something tagged "RailTarget".
class RailHook : public Behaviour,
                 public IContactListener,
                 public IPersistentObjectBetweenCheckpoints,
                 public ILevelDataLoaded,
                 public DataProvider<RailHookData> {
    DESCRIBED(RailHook, Behaviour)

public:
    bool IsLevelGoal() const { return isLevelGoal; }
    bool HasReachedEnd() const { return hasReachedEnd; }
    // An entry is empty where the level lacks the object.
    const std::vector<Ref<PhysicsComponent>>& AttachedObjects() const { return attachedObject; }
    // Puts it a little way into its rail.
    void SetAtStart();

    bool IsPersistent() const override { return persistent; }
    void MoveToCheckpoint(Checkpoint& newCheckpoint) override;
    void OnLevelDataLoaded(CoreLevel& level) override;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnContactBegin(const Collision& collision) override;
    void OnTriggerEnter(const Collision& collision) override { OnContactBegin(collision); }
    void ApplyData(const RailHookData& data) override;
    void FillData(RailHookData& data) override;

    Ref<Rail> rail;
    Ref<TargetJoint> targetJoint;
    float maxSpeed = 0;
    bool isLevelGoal = false;
    bool persistent = true;
    // The direction of the pull.
    Vector2 currentTangent{0};
    std::vector<int> attachedObjectIds;
    std::vector<Ref<PhysicsComponent>> attachedObject;
    bool hasReachedEnd = false;
    // It waits while its checkpoint's bodies are out of the physics, or it would pass through them.
    Ref<Checkpoint> parentCheckpoint;
};
