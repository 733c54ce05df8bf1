/*
 * Handles one link's hinges, caps and contacts. Setup gathers the hinges, and IsConnected and
 * ResetAnchoredJoints work from that list, through which Chain finds and releases its anchors.
 * Both kinds of contact end in OnTriggerCollision, which destroys a rope's link on the ground;
 * Chain then notices the loss by itself.
 */
#include "level/objects/chains/ChainLinkComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "level/model/LevelObject.h"
#include "level/objects/Siblings.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/contact/CollisionComponent.h"

#include <algorithm>

DESCRIBE(ChainLinkComponent) {
    FIELDS(m_collider2D);
    OPTIONAL_FIELDS(m_start, m_end);
    INJECTS(m_destroyComponent);
}

void ChainLinkComponent::OnAwake() {
    // Looked up once and kept, because a breaking chain may move its links under a checkpoint,
    // where a search through the parents would no longer find it.
    m_chainOwner = GetComponentInParent<Chain>(Inactive::Include);
}

void ChainLinkComponent::Setup() {
    Super::Setup();
    // A hinge added after this call is not in the list.
    m_hinges = GetComponents<HingeJoint>();
    // Put off by a physics step instead of being done at once, and dropped if the link is no
    // longer active.
    After(WhileActive(), FixedStep(), [this] { Siblings::Tell(m_hinges, &HingeJoint::FreezeConnectedAnchor); });
}

bool ChainLinkComponent::IsConnected(const AnchorComponent* anchor) const {
    // Only the first hinge that has a body counts, so a link whose first such hinge holds another
    // link gives false.
    const auto first =
        std::ranges::find_if(m_hinges, [](const Ref<HingeJoint>& hinge) { return hinge && hinge->ConnectedBody(); });
    return anchor && first != m_hinges.end() && (*first)->ConnectedBody()->GetSceneObject() == anchor->GetSceneObject();
}

void ChainLinkComponent::ResetAnchoredJoints() {
    for (const Ref<HingeJoint>& hinge : m_hinges) {
        // A hinge with no connected body goes too, not just one that holds an anchor.
        if (hinge && !(hinge->ConnectedBody() && hinge->ConnectedBody()->GetComponent<ChainLinkComponent>())) {
            Destroy(hinge);
        }
    }
}

void ChainLinkComponent::SetIgnoreCollision(const CollisionComponent& other, bool ignore) {
    Siblings::Tell(m_collider2D, &Collider::IgnoreCollision, other.Collider2D(), ignore);
}

void ChainLinkComponent::SetupEndings(bool start, bool end) {
    if (m_start) {
        m_start->SetActive(start);
    }
    if (m_end) {
        m_end->SetActive(end);
    }
}

void ChainLinkComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>&) {
    OnTriggerCollision(collisionObject);
}

void ChainLinkComponent::OnTriggerCollision(SceneObject* collisionObject) {
    // Links of a metal chain, and those without an owner, survive the ground.
    if (m_chainOwner && !m_chainOwner->Indestructible() && collisionObject->Tag() == "Ground") {
        m_destroyComponent->DestroyObject();
    }
}

void ChainLinkComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
