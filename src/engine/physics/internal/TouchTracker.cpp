#include "engine/physics/internal/TouchTracker.h"

#include "engine/base/Guarded.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/scene/SceneObject.h"

#include <box2d/b2_contact.h>
#include <algorithm>

namespace {

// A trigger that moves less than this in a step cannot jump over anything.
constexpr float LeastSweep = 0.02f;

void AddPoints(const b2Contact& contact, const SolverCollider& viewer, std::vector<ContactPoint>& points) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const float side = &SolverCollider::Of(*contact.GetFixtureA()) == &viewer ? -1 : 1;
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        points.push_back({FromSolver(manifold.points[i]), FromSolver(manifold.normal) * side,
                          contact.GetManifold()->points[i].normalImpulse});
    }
}

void PutHardestFirst(std::vector<ContactPoint>& points) {
    std::ranges::stable_sort(points, std::greater(), &ContactPoint::normalImpulse);
}

Collision Between(const Ref<Collider>& own, const Ref<Collider>& other) {
    return {.own = own, .other = other, .otherObject = other->GetSceneObject(), .otherBody = other->AttachedBody()};
}

template <class Listener>
std::vector<Ref<Listener>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Listener>> listeners = collider.GetComponents<Listener>();
    const Ref<PhysicsBody> body = collider.AttachedBody();
    if (body && body->GetSceneObject() != collider.GetSceneObject()) {
        std::ranges::copy(body->GetComponents<Listener>(), std::back_inserter(listeners));
    }
    return listeners;
}

template <class Listener>
void Tell(const Collision& collision, void (Listener::*hook)(const Collision&)) {
    for (const Ref<Listener>& listener : ListenersOf<Listener>(*collision.own)) {
        if (listener && collision.own && collision.other) {
            Guarded("a contact listener", [&] { (listener.Get()->*hook)(collision); });
        }
    }
}

bool IsInPlay(const Ref<Collider>& collider) {
    if (!collider || !collider->IsActiveAndEnabled()) {
        return false;
    }
    const Ref<PhysicsBody> body = collider->AttachedBody();
    return !body || body->IsSimulated();
}

} // namespace

TouchTracker::Key TouchTracker::KeyOf(const SolverCollider& a, const SolverCollider& b) {
    return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id()), a.IsTrigger() || b.IsTrigger()};
}

TouchTracker::Touch& TouchTracker::TouchOf(const SolverCollider& a, const SolverCollider& b) {
    const auto [place, isNew] = m_touches.try_emplace(KeyOf(a, b));
    if (isNew) {
        place->second.first = (a.Id() < b.Id() ? a : b).GetOwner();
        place->second.second = (a.Id() < b.Id() ? b : a).GetOwner();
    }
    return place->second;
}

void TouchTracker::BeginContact(b2Contact* contact) {
    const SolverCollider* first = &SolverCollider::Of(*contact->GetFixtureA());
    const SolverCollider* second = &SolverCollider::Of(*contact->GetFixtureB());
    if (first->Id() > second->Id()) {
        std::swap(first, second);
    }
    Touch& touch = TouchOf(*first, *second);
    ++touch.solverContacts;
    touch.seenThisStep = true;
    if (touch.told) {
        return;
    }
    if (touch.points.empty()) {
        touch.relativeVelocity =
            FromSolver(second->Body()->Raw().GetLinearVelocity() - first->Body()->Raw().GetLinearVelocity());
    }
    m_newContacts[contact] = {touch.points.size(), contact->GetManifold()->pointCount};
    AddPoints(*contact, *first, touch.points);
}

void TouchTracker::EndContact(b2Contact* contact) {
    const auto found =
        m_touches.find(KeyOf(SolverCollider::Of(*contact->GetFixtureA()), SolverCollider::Of(*contact->GetFixtureB())));
    if (found != m_touches.end()) {
        found->second.solverContacts = std::max(0, found->second.solverContacts - 1);
    }
}

// The impulse of a hit on a static body is known only here: the solver does not keep it.
void TouchTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const auto found = m_newContacts.empty() ? m_newContacts.end() : m_newContacts.find(contact);
    if (found == m_newContacts.end()) {
        return;
    }
    const auto [start, count] = found->second;
    Touch& touch = TouchOf(SolverCollider::Of(*contact->GetFixtureA()), SolverCollider::Of(*contact->GetFixtureB()));
    for (size_t i = 0; i < static_cast<size_t>(impulse->count); ++i) {
        touch.points[start + std::min(i, count - 1)].normalImpulse += impulse->normalImpulses[i];
    }
}

void TouchTracker::Gather() {
    m_newContacts.clear();
    for (const SolverCollider* collider : m_world.colliders) {
        if (collider->IsTrigger()) {
            m_world.UpdatePlaces();
            FindOverlaps(*collider);
        }
    }
    for (auto& [key, touch] : m_touches) {
        const bool touching = std::exchange(touch.seenThisStep, false) || touch.solverContacts > 0;
        if (!touching) {
            m_notices.push_back({key, Phase::End, 0});
        } else if (!touch.told) {
            m_notices.push_back({key, Phase::Begin, touch.fraction});
        } else if (touch.wantsStay) {
            m_notices.push_back({key, Phase::Stay, 1});
        }
    }
    std::ranges::stable_sort(m_notices, {}, &Notice::fraction);
}

void TouchTracker::FindOverlaps(const SolverCollider& trigger) {
    if (!trigger.IsLive()) {
        return;
    }
    const Rect reach = trigger.Bounds().Including(trigger.Bounds().Moved(-trigger.Body()->Travel()));
    m_world.ForEachIn(reach.Expanded(Vector2(Physics::ContactOffset)), [&](const SolverCollider& other) {
        const bool oneMoves = trigger.Body()->CanMove() || other.Body()->CanMove();
        if (oneMoves && other.Body() != trigger.Body() && m_world.MayTouch(trigger, other)) {
            TestOverlap(trigger, other);
        }
    });
}

// A touch goes on while the two overlap at the step's end; it also begins when one crossed the other on the way.
void TouchTracker::TestOverlap(const SolverCollider& trigger, const SolverCollider& other) {
    const auto known = m_touches.find(KeyOf(trigger, other));
    if (known != m_touches.end() && known->second.seenThisStep) {
        return;
    }
    const bool overlapping = trigger.WorldShape().Touches(other.WorldShape(), Physics::ContactOffset);
    if (known != m_touches.end() && known->second.told) {
        known->second.seenThisStep = overlapping;
        return;
    }
    const Vector2 travel = trigger.Body()->Travel() - other.Body()->Travel();
    std::optional<Impact> first;
    for (size_t i = 0; i < trigger.WorldShape().pieces.size() && glm::length(travel) > LeastSweep; ++i) {
        const auto impact = other.WorldShape().FirstImpact(trigger.WorldShape().pieces[i].Shifted(-travel), travel);
        first = impact && (!first || impact->fraction < first->fraction) ? impact : first;
    }
    if (!overlapping && (!first || first->fraction == 0)) {
        return;
    }
    if (!first) {
        const Gap gap = other.WorldShape().GapTo(trigger.WorldShape());
        first = Impact{1, gap.point, gap.normal};
    }
    Touch& touch = TouchOf(trigger, other);
    touch.seenThisStep = true;
    touch.fraction = first->fraction;
    touch.points = {{first->point, trigger.Id() < other.Id() ? first->normal : -first->normal}};
}

void TouchTracker::Deliver() {
    for (const Notice& notice : std::exchange(m_notices, {})) {
        Deliver(notice);
    }
}

// Listeners change the list of touches, so each one is looked up anew and told from a copy.
void TouchTracker::Deliver(const Notice& notice) {
    const auto found = m_touches.find(notice.key);
    if (found == m_touches.end()) {
        return;
    }
    const bool trigger = std::get<bool>(notice.key);
    Touch touch = found->second;
    found->second.points.clear();
    if (notice.phase == Phase::End) {
        m_touches.erase(found);
        if (touch.told) {
            TellBoth(touch, trigger, Phase::End);
        }
        return;
    }
    if (!IsInPlay(touch.first) || !IsInPlay(touch.second)) {
        return;
    }
    if (notice.phase == Phase::Begin) {
        found->second.told = true;
        found->second.wantsStay = !ListenersOf<IContactStayListener>(*touch.first).empty() ||
                                  !ListenersOf<IContactStayListener>(*touch.second).empty();
        PutHardestFirst(touch.points);
    } else if (!trigger) {
        for (Collision& contact : touch.first->Contacts()) {
            touch.points = contact.other == touch.second ? std::move(contact.points) : touch.points;
        }
    }
    TellBoth(touch, trigger, notice.phase);
}

void TouchTracker::TellBoth(const Touch& touch, bool trigger, Phase phase) {
    for (const float side : {1.0f, -1.0f}) {
        if (!touch.first || !touch.second) {
            return;
        }
        Collision collision = side > 0 ? Between(touch.first, touch.second) : Between(touch.second, touch.first);
        for (const ContactPoint& point : touch.points) {
            collision.points.push_back({point.point, point.normal * side, point.normalImpulse});
        }
        if (phase == Phase::Begin) {
            collision.relativeVelocity = touch.relativeVelocity * side;
            Tell(collision, trigger ? &IContactListener::OnTriggerEnter : &IContactListener::OnContactBegin);
        } else if (phase == Phase::Stay) {
            Tell(collision, trigger ? &IContactStayListener::OnTriggerStay : &IContactStayListener::OnContactStay);
        } else if (collision.own->GetSceneObject()->IsActiveInHierarchy()) {
            Tell(collision, trigger ? &IContactListener::OnTriggerExit : &IContactListener::OnContactEnd);
        }
    }
}

void TouchTracker::EndTouchesOf(const Collider& collider) {
    std::vector<Notice> ends;
    for (const auto& [key, touch] : m_touches) {
        if (std::get<0>(key) == collider.InstanceId() || std::get<1>(key) == collider.InstanceId()) {
            ends.push_back({key, Phase::End, 0});
        }
    }
    for (const Notice& end : ends) {
        Deliver(end);
    }
}

std::vector<Collision> TouchTracker::ContactsOf(const SolverBody& body, const Collider* only) {
    std::vector<Collision> collisions;
    for (const b2ContactEdge* edge = body.Raw().GetContactList(); edge; edge = edge->next) {
        const SolverCollider* own = &SolverCollider::Of(*edge->contact->GetFixtureA());
        const SolverCollider* other = &SolverCollider::Of(*edge->contact->GetFixtureB());
        if (own->Body() != &body) {
            std::swap(own, other);
        }
        if (!edge->contact->IsTouching() || (only && own->GetOwner().Get() != only)) {
            continue;
        }
        auto collision = std::ranges::find_if(collisions, [&](const Collision& known) {
            return known.own == own->GetOwner() && known.other == other->GetOwner();
        });
        if (collision == collisions.end()) {
            collision = collisions.insert(collision, Between(own->GetOwner(), other->GetOwner()));
        }
        AddPoints(*edge->contact, *own, collision->points);
        PutHardestFirst(collision->points);
    }
    std::ranges::stable_sort(collisions, {}, [](const Collision& collision) { return collision.other->InstanceId(); });
    return collisions;
}
