/*
 * Drags a hook by keeping the target of its joint a small step ahead of it at every fixed step.
 * Touching an object tagged "RailTarget" ends the pull. The loaded ids are turned into object
 * references once the level is there, and moving to another checkpoint also changes whose
 * simulation the hook waits for.
 */
#include "level/objects/rails/RailHook.h"

#include "engine/physics/Joint.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/rails/Rail.h"
#include "level/objects/rails/Spline.h"

namespace {

constexpr float StartInset = 1.5f;
// The last parameter at which a curve still has a tangent.
constexpr float NearlyEnd = 0.999f;

} // namespace

DESCRIBE(RailHook) {
    FIELDS(rail, targetJoint, maxSpeed, isLevelGoal, persistent, currentTangent);
    STATE(hasReachedEnd);
}

void RailHook::ApplyData(const RailHookData& data) {
    persistent = data.persistent;
    isLevelGoal = data.isLevelGoal;
    attachedObjectIds = data.attachedObjects;
}

void RailHook::FillData(RailHookData& data) {
    data = {data.instanceId, persistent, isLevelGoal, attachedObjectIds};
}

void RailHook::OnLevelDataLoaded(CoreLevel& level) {
    // Cleared first, so that another load does not append to the old list. The entries then keep
    // the order of the ids, with one entry for each.
    attachedObject.clear();
    for (const int id : attachedObjectIds) {
        attachedObject.push_back(level.GetLevelInstance<PhysicsComponent>(id));
    }
}

void RailHook::MoveToCheckpoint(Checkpoint& newCheckpoint) {
    GetTransform()->SetParent(newCheckpoint.GetTransform());
    parentCheckpoint = &newCheckpoint;
}

void RailHook::SetAtStart() {
    const Spline& spline = *rail->Spline();
    const Vector2 place = rail->Direction() ? spline.Evaluate(1) - StartInset * spline.GetForwardTangent(NearlyEnd)
                                            : spline.Evaluate(0) + StartInset * spline.GetForwardTangent(0);
    GetTransform()->SetPosition({place, 0});
    // The joint gets the same place as the hook, or it would drag the hook back toward its old
    // target.
    targetJoint->SetTarget(place);
}

void RailHook::OnStart() {
    parentCheckpoint = GetComponentInParent<Checkpoint>();
}

void RailHook::OnFixedStep() {
    // A hook outside any checkpoint has nothing to wait for.
    if (!hasReachedEnd && rail && (!parentCheckpoint || parentCheckpoint->IsSimulated())) {
        const float step = (rail->Direction() ? -maxSpeed : maxSpeed) * Time::FixedDelta();
        // Measured from where the hook is now, not from the last target, so a blocked hook does
        // not build up a distance to catch up on. With a unit tangent, a speed of 2 and a step of
        // 0.02 s, the target lies 0.04 ahead.
        targetJoint->SetTarget(GetTransform()->Position2D() + currentTangent * step);
    }
}

void RailHook::OnContactBegin(const Collision& collision) {
    // The flag latches: later contacts with other objects do not clear it.
    hasReachedEnd |= collision.otherObject && collision.otherObject->Tag() == "RailTarget";
}
