/*
 * Turns the solver's contacts and its own overlap tests for triggers into begin, stay and end
 * calls on listeners. During a step the Box2D callbacks only count contacts and collect points in
 * a Touch per pair of colliders. Gather then compares each Touch with what has been told and
 * queues notices, and Deliver works through the queue, calling both sides of each pair. Gather has
 * to run first, and listeners run only from Deliver or EndTouchesOf, never inside a solver
 * callback. Points and normals are stored as the collider with the lower id sees them and flipped
 * for the other.
 */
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
    // Box2D's normal points from A to B. After the flip it points towards the viewer: a box A
    // resting on ground B has the normal (0, -1) and sees (0, 1).
    const float side = &SolverCollider::Of(*contact.GetFixtureA()) == &viewer ? -1 : 1;
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        points.push_back({FromSolver(manifold.points[i]), FromSolver(manifold.normal) * side,
                          contact.GetManifold()->points[i].normalImpulse});
    }
}

// Equal impulses keep their order: 2, 5, 2 becomes 5, 2, 2.
void PutHardestFirst(std::vector<ContactPoint>& points) {
    std::ranges::stable_sort(points, std::greater(), &ContactPoint::normalImpulse);
}

Collision Between(const Ref<Collider>& own, const Ref<Collider>& other, const Ref<PhysicsBody>& otherBody) {
    return {.own = own, .other = other, .otherObject = other->GetSceneObject(), .otherBody = otherBody};
}

template <class Listener>
ContactListeners::List<Listener> FindListeners(const SceneObject& object, const SceneObject* bodyObject) {
    std::vector<Ref<Listener>> found = object.GetComponents<Listener>();
    if (bodyObject) {
        std::ranges::copy(bodyObject->GetComponents<Listener>(), std::back_inserter(found));
    }
    // The list is shared and constant, so a caller can go on walking it after the collider's cache
    // has been replaced.
    return std::make_shared<const std::vector<Ref<Listener>>>(std::move(found));
}

// Kept on the collider while it is enabled, and found on the spot for one that is not.
const ContactListeners& ListenersOf(const Collider& collider, const Ref<PhysicsBody>& body, ContactListeners& spare) {
    const SceneObject& object = *collider.GetSceneObject();
    // Left null when body and collider sit on the same object, or each listener there would be
    // found and called twice.
    const SceneObject* bodyObject = body && body->GetSceneObject() != &object ? body->GetSceneObject() : nullptr;
    SolverCollider* solver = SolverCollider::Of(collider);
    ContactListeners& listeners = solver ? solver->listeners : spare;
    // The cached lists hold only while both objects and their component stamps are the same; a
    // collider moved to another body fails the bodyObject test.
    if (listeners.touches && listeners.object == &object && listeners.objectStamp == object.ComponentStamp() &&
        listeners.bodyObject == bodyObject && (!bodyObject || listeners.bodyStamp == bodyObject->ComponentStamp())) {
        return listeners;
    }
    listeners = {.object = &object,
                 .objectStamp = object.ComponentStamp(),
                 .bodyObject = bodyObject,
                 .bodyStamp = bodyObject ? bodyObject->ComponentStamp() : 0,
                 .touches = FindListeners<IContactListener>(object, bodyObject),
                 .stays = FindListeners<IContactStayListener>(object, bodyObject)};
    return listeners;
}

bool HasStayListener(const Collider& collider, const Ref<PhysicsBody>& body) {
    ContactListeners spare;
    return !ListenersOf(collider, body, spare).stays->empty();
}

template <class Listener>
const ContactListeners::List<Listener>& Among(const ContactListeners& listeners) {
    if constexpr (std::is_same_v<Listener, IContactStayListener>) {
        return listeners.stays;
    } else {
        return listeners.touches;
    }
}

template <class Listener>
void Tell(const Collision& collision, const Ref<PhysicsBody>& ownBody, void (Listener::*hook)(const Collision&)) {
    ContactListeners spare;
    // Holds its own share of the list, since a listener may cause the cache to be rebuilt during
    // the loop.
    const ContactListeners::List<Listener> listeners = Among<Listener>(ListenersOf(*collision.own, ownBody, spare));
    for (const Ref<Listener>& listener : *listeners) {
        // Tested before each call, because the listener before may have destroyed any of the
        // three.
        if (listener && collision.own && collision.other) {
            Guarded("a contact listener", [&] { (listener.Get()->*hook)(collision); });
        }
    }
}

bool IsInPlay(const Ref<Collider>& collider, const Ref<PhysicsBody>& body) {
    return collider && collider->IsActiveAndEnabled() && (!body || body->IsSimulated());
}

} // namespace

size_t TouchTracker::KeyHash::operator()(const Key& key) const noexcept {
    const auto [older, younger, trigger] = key;
    // The casts to 32 bits stop sign extension: a younger id of -2 would otherwise fill the upper
    // half with ones and wipe out the older id.
    const uint64_t both = (static_cast<uint64_t>(static_cast<uint32_t>(older)) << 32) | static_cast<uint32_t>(younger);
    return std::hash<uint64_t>()(both * 0x9E3779B97F4A7C15ull) ^ static_cast<size_t>(trigger);
}

TouchTracker::Key TouchTracker::KeyOf(const SolverCollider& a, const SolverCollider& b) {
    // The order of the arguments does not matter: ids 7 and 4 give (4, 7) either way. The flag
    // keeps a pair's trigger touch apart from its solid one.
    return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id()), a.IsTrigger() || b.IsTrigger()};
}

// The pointer holds only until a touch is added or erased, as both can move the elements of
// m_touches.
TouchTracker::Touch* TouchTracker::Find(const Key& key) {
    const auto found = m_touchIndex.find(key);
    return found == m_touchIndex.end() ? nullptr : &m_touches[found->second];
}

TouchTracker::Touch& TouchTracker::TouchOf(const SolverCollider& a, const SolverCollider& b) {
    const Key key = KeyOf(a, b);
    // The size before the push is the index the new touch will have, so the index entry and the
    // vector agree once emplace_back has run.
    const auto [place, isNew] = m_touchIndex.try_emplace(key, m_touches.size());
    if (isNew) {
        Touch& touch = m_touches.emplace_back();
        touch.key = key;
        touch.first = (a.Id() < b.Id() ? a : b).GetOwner();
        touch.second = (a.Id() < b.Id() ? b : a).GetOwner();
    }
    return m_touches[place->second];
}

// The last touch takes the place of the one that goes.
void TouchTracker::Erase(const Key& key) {
    const auto found = m_touchIndex.find(key);
    if (found == m_touchIndex.end()) {
        return;
    }
    const size_t index = found->second;
    m_touchIndex.erase(found);
    // With three touches and index 0 erased, touch 2 moves to 0 and its entry changes from 2 to 0.
    // When the last one goes, there is nothing to move.
    if (index + 1 != m_touches.size()) {
        m_touches[index] = std::move(m_touches.back());
        m_touchIndex[m_touches[index].key] = index;
    }
    m_touches.pop_back();
}

void TouchTracker::BeginContact(b2Contact* contact) {
    const SolverCollider* first = &SolverCollider::Of(*contact->GetFixtureA());
    const SolverCollider* second = &SolverCollider::Of(*contact->GetFixtureB());
    if (first->Id() > second->Id()) {
        std::swap(first, second);
    }
    Touch& touch = TouchOf(*first, *second);
    // A pair can have several contacts at once, one for each pair of pieces, so they are counted
    // rather than flagged.
    ++touch.solverContacts;
    // Keeps a touch that begins and ends within the same step from being lost: its count is back
    // at 0 by Gather, but it still gets its Begin.
    touch.seenThisStep = true;
    // A told touch has had its Begin, so further contacts, such as those after a body is rebuilt,
    // only raise the count.
    if (touch.told) {
        return;
    }
    // Taken at the first contact only, as second minus first: a first body moving right at 3
    // towards one at rest gives (-3, 0).
    if (touch.points.empty()) {
        touch.relativeVelocity =
            FromSolver(second->Body()->Raw().GetLinearVelocity() - first->Body()->Raw().GetLinearVelocity());
    }
    // Noted before the points are added, so that the size is their start. A contact with two
    // points gets {0, 2}, and the next with one point {2, 1}.
    m_newContacts[contact] = {touch.points.size(), contact->GetManifold()->pointCount};
    AddPoints(*contact, *first, touch.points);
}

void TouchTracker::EndContact(b2Contact* contact) {
    if (Touch* touch =
            Find(KeyOf(SolverCollider::Of(*contact->GetFixtureA()), SolverCollider::Of(*contact->GetFixtureB())))) {
        // Nothing is told or erased here. If a new contact of the pair begins before Gather, the
        // touch simply goes on.
        touch->solverContacts = std::max(0, touch->solverContacts - 1);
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
        // Added up, since Box2D may report a contact more than once in a step. Impulses beyond the
        // recorded points go to the last one: with start 2 and count 1, two impulses both land in
        // points[2].
        touch.points[start + std::min(i, count - 1)].normalImpulse += impulse->normalImpulses[i];
    }
}

void TouchTracker::Gather() {
    // The contact pointers and point positions are good for one step only; a later contact could
    // have the same address.
    m_newContacts.clear();
    m_world.PlaceTriggers();
    for (const SolverCollider* trigger : m_world.triggers) {
        FindOverlaps(*trigger);
    }
    // An index and not an iterator, because the pushes below may reallocate the list.
    const auto earlier = static_cast<std::ptrdiff_t>(m_notices.size());
    for (Touch& touch : m_touches) {
        // The exchange stands first so that the flag is reset even when solver contacts alone
        // would keep the touch going.
        const bool touching = std::exchange(touch.seenThisStep, false) || touch.solverContacts > 0;
        if (!touching) {
            // Also queued for a touch that was never told; Deliver then erases it in silence.
            // Fraction 0 puts ends ahead of begins later in the step.
            m_notices.push_back({touch.key, Phase::End, 0});
        } else if (!touch.told) {
            // Queued again at each step until the touch is told, so a pair that was out of play at
            // delivery gets another chance. Solid touches keep the fraction 1.
            m_notices.push_back({touch.key, Phase::Begin, touch.fraction});
        } else if (touch.wantsStay) {
            m_notices.push_back({touch.key, Phase::Stay, 1});
        }
    }
    // By when they began in the step, and then by key; what is still waiting from an earlier step goes first.
    const auto fresh = m_notices.begin() + earlier;
    std::sort(fresh, m_notices.end(), [](const Notice& a, const Notice& b) {
        return std::tie(a.fraction, a.key) < std::tie(b.fraction, b.key);
    });
    // The merge is stable, so waiting notices lead among equal fractions, while a fresh End at 0
    // still passes a waiting Begin at 0.5.
    std::inplace_merge(m_notices.begin(), fresh, m_notices.end(),
                       [](const Notice& a, const Notice& b) { return a.fraction < b.fraction; });
}

void TouchTracker::FindOverlaps(const SolverCollider& trigger) {
    if (!trigger.IsLive()) {
        return;
    }
    // Covers the way as well as the end: bounds from 4 to 5 after a travel of 3 reach from 1 to 5.
    const Rect reach = trigger.Bounds().Including(trigger.Bounds().Moved(-trigger.Body()->Travel()));
    m_world.FindPlacedIn(reach.Expanded(Vector2(Physics::ContactOffset)), m_near);
    for (const SolverCollider* other : m_near) {
        const bool oneMoves = trigger.Body()->CanMove() || other->Body()->CanMove();
        if (oneMoves && other->Body() != trigger.Body() && m_world.MayTouch(trigger, *other)) {
            TestOverlap(trigger, *other);
        }
    }
}

// A touch goes on while the two overlap at the step's end; it also begins when one crossed the other on the way.
void TouchTracker::TestOverlap(const SolverCollider& trigger, const SolverCollider& other) {
    Touch* known = Find(KeyOf(trigger, other));
    // Two triggers find each other, so their pair comes up twice; the second visit ends here if
    // the first has marked it.
    if (known && known->seenThisStep) {
        return;
    }
    const bool overlapping = trigger.WorldShape().Touches(other.WorldShape(), Physics::ContactOffset);
    // Once told, a touch lives by the overlap at the step's end alone. Having crossed on the way
    // does not prolong it.
    if (known && known->told) {
        known->seenThisStep = overlapping;
        return;
    }
    // Relative travel lets the other be treated as standing still: 3 to the right against 1 to the
    // right leaves 2.
    const Vector2 travel = trigger.Body()->Travel() - other.Body()->Travel();
    std::optional<Impact> first;
    for (size_t i = 0; i < trigger.WorldShape().pieces.size() && glm::length(travel) > LeastSweep; ++i) {
        // Each piece is put back to where it started and swept forward; the earliest impact of all
        // pieces wins.
        const auto impact = other.WorldShape().FirstImpact(trigger.WorldShape().pieces[i].Shifted(-travel), travel);
        first = impact && (!first || impact->fraction < first->fraction) ? impact : first;
    }
    // An impact at fraction 0 without an overlap at the end is no crossing on the way, so it
    // begins nothing.
    if (!overlapping && (!first || first->fraction == 0)) {
        return;
    }
    if (!first) {
        const Gap gap = other.WorldShape().GapTo(trigger.WorldShape());
        first = Impact{1, gap.point, gap.normal};
    }
    // May grow m_touches, so known must not be used from here on.
    Touch& touch = TouchOf(trigger, other);
    touch.seenThisStep = true;
    touch.fraction = first->fraction;
    // The normal was found from the trigger's side, and is flipped when the trigger is the second
    // of the pair.
    touch.points = {{first->point, trigger.Id() < other.Id() ? first->normal : -first->normal}};
}

void TouchTracker::Deliver() {
    // The queue is emptied before the first call, so whatever listeners cause to be queued waits
    // for the next Deliver and cannot disturb this loop.
    for (const Notice& notice : std::exchange(m_notices, {})) {
        Deliver(notice);
    }
}

TouchTracker::Bodies TouchTracker::BodiesOf(const Touch& touch) {
    return {touch.first ? touch.first->AttachedBody() : nullptr, touch.second ? touch.second->AttachedBody() : nullptr};
}

// Listeners change the list of touches, so each one is looked up anew and told from a copy.
void TouchTracker::Deliver(const Notice& notice) {
    Touch* found = Find(notice.key);
    // A listener told earlier in the same round may have ended this touch already, for instance
    // through EndTouchesOf.
    if (!found) {
        return;
    }
    const bool trigger = std::get<bool>(notice.key);
    // Taking the points leaves a told touch with none, so its End, and the Stay of a trigger,
    // carry no points.
    std::vector<ContactPoint> points = std::exchange(found->points, {});
    Touch touch = *found;
    touch.points = std::move(points);
    if (notice.phase == Phase::End) {
        // Erased before telling, so that a listener ending the same collider's touches cannot have
        // this End told twice. The found pointer is dead from here.
        Erase(notice.key);
        if (touch.told) {
            TellBoth(touch, trigger, Phase::End, BodiesOf(touch));
        }
        return;
    }
    const Bodies bodies = BodiesOf(touch);
    // The touch stays untold, so Gather queues its Begin again if the two still touch.
    if (!IsInPlay(touch.first, bodies.first) || !IsInPlay(touch.second, bodies.second)) {
        return;
    }
    if (notice.phase == Phase::Begin) {
        // Written before any listener runs: found may dangle afterwards, and an EndTouchesOf from
        // inside a listener must see that the Begin was told.
        found->told = true;
        found->wantsStay = HasStayListener(*touch.first, bodies.first) || HasStayListener(*touch.second, bodies.second);
        PutHardestFirst(touch.points);
    } else if (!trigger) {
        // The points from the beginning are gone by now, so a solid Stay asks for the present
        // ones.
        for (Collision& contact : touch.first->Contacts()) {
            touch.points = contact.other == touch.second ? std::move(contact.points) : touch.points;
        }
    }
    TellBoth(touch, trigger, notice.phase, bodies);
}

// The bodies are those of the first side's turn; the listeners of that side may change them for the second.
void TouchTracker::TellBoth(const Touch& touch, bool trigger, Phase phase, Bodies bodies) {
    for (const float side : {1.0f, -1.0f}) {
        // Checked for each side, since the first side's listeners may destroy either collider.
        if (!touch.first || !touch.second) {
            return;
        }
        if (side < 0) {
            bodies = BodiesOf(touch);
        }
        Collision collision = side > 0 ? Between(touch.first, touch.second, bodies.second)
                                       : Between(touch.second, touch.first, bodies.first);
        const Ref<PhysicsBody>& ownBody = side > 0 ? bodies.first : bodies.second;
        for (const ContactPoint& point : touch.points) {
            collision.points.push_back({point.point, point.normal * side, point.normalImpulse});
        }
        if (phase == Phase::Begin) {
            collision.relativeVelocity = touch.relativeVelocity * side;
            Tell(collision, ownBody, trigger ? &IContactListener::OnTriggerEnter : &IContactListener::OnContactBegin);
        } else if (phase == Phase::Stay) {
            Tell(collision, ownBody,
                 trigger ? &IContactStayListener::OnTriggerStay : &IContactStayListener::OnContactStay);
        } else if (collision.own->GetSceneObject()->IsActiveInHierarchy()) {
            Tell(collision, ownBody, trigger ? &IContactListener::OnTriggerExit : &IContactListener::OnContactEnd);
        }
    }
}

void TouchTracker::EndTouchesOf(const Collider& collider) {
    // Collected first, because Deliver erases from m_touches and would upset a walk over it.
    std::vector<Notice> ends;
    for (const Touch& touch : m_touches) {
        if (std::get<0>(touch.key) == collider.InstanceId() || std::get<1>(touch.key) == collider.InstanceId()) {
            ends.push_back({touch.key, Phase::End, 0});
        }
    }
    std::ranges::sort(ends, {}, &Notice::key);
    for (const Notice& end : ends) {
        Deliver(end);
    }
}

std::vector<Collision> TouchTracker::ContactsOf(const SolverBody& body, const Collider* only) {
    std::vector<Collision> collisions;
    for (const b2ContactEdge* edge = body.Raw().GetContactList(); edge; edge = edge->next) {
        const SolverCollider* own = &SolverCollider::Of(*edge->contact->GetFixtureA());
        const SolverCollider* other = &SolverCollider::Of(*edge->contact->GetFixtureB());
        // The body may be either end of a Box2D contact; after the swap, own is its collider and
        // the normals point towards it.
        if (own->Body() != &body) {
            std::swap(own, other);
        }
        // Box2D lists a contact as soon as the bounding boxes overlap, so those without real
        // touching are passed over.
        if (!edge->contact->IsTouching() || (only && own->GetOwner().Get() != only)) {
            continue;
        }
        // Contacts between different pieces of the same two colliders are joined into one
        // Collision.
        auto collision = std::ranges::find_if(collisions, [&](const Collision& known) {
            return known.own == own->GetOwner() && known.other == other->GetOwner();
        });
        if (collision == collisions.end()) {
            collision = collisions.insert(
                collision, Between(own->GetOwner(), other->GetOwner(), other->GetOwner()->AttachedBody()));
        }
        AddPoints(*edge->contact, *own, collision->points);
        PutHardestFirst(collision->points);
    }
    std::ranges::stable_sort(collisions, {}, [](const Collision& collision) { return collision.other->InstanceId(); });
    return collisions;
}
