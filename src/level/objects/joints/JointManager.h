#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"

#include <vector>

class JointComponent;
class PhysicsBody;
class PhysicsComponent;

// Knows the level's joints, in the order in which they were registered.
class JointManager : public Object {
    DESCRIBED(JointManager, Object)

public:
    void Register(const Ref<JointComponent>& joint) { activeJoints.Add(joint); }
    void Unregister(const Ref<JointComponent>& joint) { activeJoints.Remove(joint); }

    Ref<JointComponent> GetJointAttachedToObject(const PhysicsComponent* physics) const;
    Ref<JointComponent> GetJointAttachedToObject(const PhysicsBody* body) const;
    // A copy, so joints may be removed while it is walked.
    std::vector<Ref<JointComponent>> GetJointsAttachedToObject(const PhysicsComponent* physics) const;
    std::vector<Ref<JointComponent>> GetJointsAttachedToObject(const PhysicsBody* body) const;

private:
    OrderedSet<Ref<JointComponent>> activeJoints;
};
