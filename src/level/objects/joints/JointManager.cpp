/*
 * Answers which registered joints hold a given object, whether it is given as a PhysicsComponent
 * or as a PhysicsBody. Each query scans the whole set in order. The single-joint forms build the
 * full list too and take its front, which is the match registered earliest.
 */
#include "level/objects/joints/JointManager.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <algorithm>

namespace {

// Part selects the IsAttachedTo overload. Null references in the set are skipped, and a null part
// matches nothing, so the list comes back empty.
template <class Part>
std::vector<Ref<JointComponent>> Holding(const OrderedSet<Ref<JointComponent>>& joints, const Part* part) {
    std::vector<Ref<JointComponent>> found;
    std::ranges::copy_if(joints, std::back_inserter(found),
                         [part](const auto& joint) { return joint && joint->IsAttachedTo(part); });
    return found;
}

Ref<JointComponent> FirstOf(const std::vector<Ref<JointComponent>>& joints) {
    return joints.empty() ? nullptr : joints.front();
}

} // namespace

DESCRIBE(JointManager) {}

Ref<JointComponent> JointManager::GetJointAttachedToObject(const PhysicsComponent* physics) const {
    return FirstOf(Holding(activeJoints, physics));
}

Ref<JointComponent> JointManager::GetJointAttachedToObject(const PhysicsBody* body) const {
    return FirstOf(Holding(activeJoints, body));
}

std::vector<Ref<JointComponent>> JointManager::GetJointsAttachedToObject(const PhysicsComponent* physics) const {
    return Holding(activeJoints, physics);
}

std::vector<Ref<JointComponent>> JointManager::GetJointsAttachedToObject(const PhysicsBody* body) const {
    return Holding(activeJoints, body);
}
