/*
 * Collects the colliders connected to a body, directly or through others, by following contacts
 * and joints outwards. Search() walks the set while AddNeighbours() adds to it, and the set keeps
 * each collider once, so loops in a structure come to an end. The result can include the starting
 * body's own collider.
 */
#include "level/hud/boosters/flowers/ContactChainSearch.h"

#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(ContactChainSearch) {
    INJECTS(m_jointManager);
}

std::vector<Ref<Collider>> ContactChainSearch::Search(const PhysicsBody& body) const {
    OrderedSet<Ref<Collider>> found;
    AddNeighbours(body, found);
    // The list grows while it is walked. It does not lead on through the ground, which everything stands on.
    for (size_t index = 0; index < found.size(); ++index) {
        // Taken by index and held in a Ref of its own, because the set may grow below.
        const Ref<Collider> collider = found.Items()[index];
        // Ground and colliders without a body stay in the result, but nothing is looked for beyond
        // them.
        if (collider->AttachedBody() && collider->GetSceneObject()->Layer() != "Ground")
            AddNeighbours(*collider->AttachedBody(), found);
    }
    return found.Items();
}

void ContactChainSearch::AddNeighbours(const PhysicsBody& body, OrderedSet<Ref<Collider>>& found) const {
    for (const Collision& touch : body.Contacts()) {
        if (touch.other) found.Add(touch.other);
    }
    // A joint names both its ends, one of which may be the body itself; the set takes care of
    // repeats.
    for (const Ref<JointComponent>& joint : m_jointManager->GetJointsAttachedToObject(&body)) {
        for (const Ref<PhysicsComponent>& end : {joint->FirstPhysicsComponent(), joint->SecondPhysicsComponent()}) {
            const auto collider = end ? end->GetComponent<Collider>() : nullptr;
            if (collider) found.Add(collider);
        }
    }
}
