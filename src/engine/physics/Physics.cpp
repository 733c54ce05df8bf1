/*
 * Answers overlap and cast queries and passes the world's settings on to PhysicsWorld. Each query
 * builds a convex shape, refuses it when it is not finite or out of range, and only then asks for
 * the world with pending transform writes taken over. Colliders near the shape's bounds are
 * filtered by layer, tested exactly, sorted, and cut to the limit last. The public methods differ
 * mainly in the shape they build and in whether they return a new list or fill the caller's.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/physics/internal/SolverCollider.h"

#include <algorithm>

namespace {

// An endless cast is cut to this.
constexpr float LongestCast = 1e4f;

// The extremes include the radius, so a circle with a centre in range is still refused when its
// rim is not.
bool IsUsable(const Convex& shape) {
    return shape.IsFinite() && IsWithinLimit(shape.Min()) && IsWithinLimit(shape.Max());
}

// Sorting comes before cutting so that a limit keeps the lowest instance ids, whatever order the
// world visited the colliders in. A negative limit counts as 0 and empties the list.
void SortAndCut(Physics::ColliderList& found, int limit) {
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    found.resize(std::min(found.size(), static_cast<size_t>(std::max(limit, 0))));
}

void Overlap(const Shape& shape, LayerMask layers, int limit, Physics::ColliderList& found,
             const Collider* except = nullptr) {
    found.clear();
    // One bad piece rejects the whole shape, so the result is empty rather than partial. The list
    // is already cleared by then, so no earlier result survives.
    if (shape.IsEmpty() || !std::ranges::all_of(shape.pieces, IsUsable)) {
        return;
    }
    PhysicsWorld::UpToDate().ForEachIn(shape.Bounds(), [&](const SolverCollider& collider) {
        // The layer and the excluded collider are checked before the geometry because they cost
        // far less. With no exclusion, `except` is null and drops no owner.
        if (layers.Contains(collider.Layer()) && collider.GetOwner().Get() != except &&
            shape.Touches(collider.WorldShape(), 0)) {
            found.push_back(collider.GetOwner());
        }
    });
    SortAndCut(found, limit);
}

Physics::ColliderList Overlap(const Shape& shape, LayerMask layers, int limit, const Collider* except = nullptr) {
    Physics::ColliderList found;
    Overlap(shape, layers, limit, found, except);
    return found;
}

Physics::ColliderList Overlap(const Convex& shape, LayerMask layers, int limit) {
    return Overlap(Shape{.pieces = {shape}}, layers, limit);
}

// Equal distances are common, as everything that the shape starts inside has distance 0. The
// instance id then decides, which keeps the order the same from call to call.
bool IsNearer(const CastHit& a, const CastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->InstanceId() < b.collider->InstanceId();
}

// `shape` lies around `origin`.
void Cast(const Convex& shape, Vector2 origin, Vector2 direction, float distance, LayerMask layers, int limit,
          Physics::HitList& hits) {
    hits.clear();
    // A NaN distance has to be caught here, because clamp would let it through. An infinite one is
    // allowed and is cut to LongestCast below.
    if (!IsUsable(shape) || !Planar::IsFinite(direction) || std::isnan(distance)) {
        return;
    }
    const float length = glm::length(direction);
    // Direction (0, 2) with distance 5 has length 2, so the heading is (0, 1) and the travel (0,
    // 5). A zero direction is not divided; it gives no heading and no distance, which leaves a
    // test at the start. A negative distance becomes 0 as well.
    const Vector2 heading = length > 0 ? direction / length : Vector2(0);
    distance = length > 0 ? std::clamp(distance, 0.0f, LongestCast) : 0;
    const Vector2 travel = heading * distance;
    const Rect start = Rect::FromMinMax(shape.Min(), shape.Max());
    // The box around both the start and the end of the sweep covers everything in between, as the
    // path is straight.
    PhysicsWorld::UpToDate().ForEachIn(start.Including(start.Moved(travel)), [&](const SolverCollider& collider) {
        if (!layers.Contains(collider.Layer())) {
            return;
        }
        auto impact = collider.WorldShape().FirstImpact(shape, travel);
        if (!impact) {
            return;
        }
        // Already touching at the start, so there is no moment of impact to take a point from. The
        // origin itself serves when it lies in the collider, otherwise the collider's point
        // nearest to it. Without any distance there is no heading to oppose, so the normal comes
        // from the gap.
        if (impact->fraction == 0) {
            const Gap gap = collider.WorldShape().GapTo(origin);
            impact = Impact{0, gap.distance <= 0 ? origin : gap.point, distance > 0 ? -heading : gap.normal};
        }
        // The fraction is of the distance after cutting: an infinite ray that meets something 50
        // away has fraction 0.005 of 10000, and reports distance 50.
        hits.push_back({collider.GetOwner(), impact->point, impact->normal, origin + travel * impact->fraction,
                        distance * impact->fraction, impact->fraction});
    });
    // All hits are gathered and sorted before the cut, so that a limit of 1 yields the nearest
    // one. A small limit shortens the list, not the search.
    std::ranges::sort(hits, IsNearer);
    hits.resize(std::min(hits.size(), static_cast<size_t>(std::max(limit, 0))));
}

Physics::HitList Cast(const Convex& shape, Vector2 origin, Vector2 direction, float distance, LayerMask layers,
                      int limit) {
    Physics::HitList hits;
    Cast(shape, origin, direction, distance, layers, limit, hits);
    return hits;
}

// A default CastHit has no collider and so tests false.
CastHit First(const Physics::HitList& hits) {
    return hits.empty() ? CastHit() : hits.front();
}

} // namespace

Vector2 Physics::Gravity() {
    return FromSolver(PhysicsWorld::Get().Solver().GetGravity());
}

void Physics::SetGravity(Vector2 gravity) {
    // Setting the same gravity again stops here and lets sleeping bodies sleep on.
    if (!IsWithinLimit(gravity) || gravity == Gravity()) {
        return;
    }
    PhysicsWorld::Get().Solver().SetGravity(ToSolver(gravity));
    // Box2D does not move sleeping bodies, so without this they would hang where they are under
    // the new gravity.
    for (SolverBody* body : PhysicsWorld::Get().bodies) {
        body->Raw().SetAwake(true);
    }
}

bool Physics::IsPaused() {
    return PhysicsWorld::Get().paused;
}

void Physics::SetPaused(bool paused) {
    PhysicsWorld::Get().paused = paused;
}

void Physics::SyncTransforms() {
    // Fetching the world this way does the work; the returned world is not needed.
    PhysicsWorld::UpToDate();
}

void Physics::IgnoreLayerCollision(std::string_view first, std::string_view second, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The world stores whether layers collide, hence the negation.
    world.SetLayersCollide(world.LayerIndex(first), world.LayerIndex(second), !ignore);
}

bool Physics::LayersCollide(std::string_view first, std::string_view second) {
    const PhysicsWorld& world = PhysicsWorld::Get();
    return world.LayersCollide(world.LayerIndex(first), world.LayerIndex(second));
}

Physics::ColliderList Physics::OverlapPoint(Vector2 point, LayerMask layers, int limit) {
    // A circle of radius 0 is a single point, so a point needs no test of its own.
    return OverlapCircle(point, 0, layers, limit);
}

Physics::ColliderList Physics::OverlapCircle(Vector2 centre, float radius, LayerMask layers, int limit) {
    return Overlap(Convex::Circle(centre, radius), layers, limit);
}

void Physics::OverlapCircle(Vector2 centre, float radius, LayerMask layers, int limit, ColliderList& results) {
    // Cleared before the check, so that a bad circle leaves an empty list and not the last call's
    // results. The circle is tested directly, without wrapping it in a Shape as Overlap does.
    results.clear();
    const Convex circle = Convex::Circle(centre, radius);
    if (!IsUsable(circle)) {
        return;
    }
    PhysicsWorld::UpToDate().ForEachIn(
        Rect::FromMinMax(circle.Min(), circle.Max()), [&](const SolverCollider& collider) {
            if (layers.Contains(collider.Layer()) && collider.WorldShape().Touches(circle, 0)) {
                results.push_back(collider.GetOwner());
            }
        });
    SortAndCut(results, limit);
}

Physics::ColliderList Physics::OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask layers, int limit) {
    return Overlap(Convex::Box(centre, size, angle), layers, limit);
}

void Physics::OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask layers, int limit,
                         ColliderList& results) {
    Overlap(Shape{.pieces = {Convex::Box(centre, size, angle)}}, layers, limit, results);
}

Physics::ColliderList Physics::OverlapArea(Vector2 corner, Vector2 opposite, LayerMask layers, int limit) {
    // The corners may come in any order, since Box takes the size's absolute value. Corners (4, 1)
    // and (0, 3) give centre (2, 2) and size (-4, 2), which is a box of 4 by 2.
    return OverlapBox((corner + opposite) / 2.0f, opposite - corner, 0, layers, limit);
}

Physics::ColliderList Physics::OverlapCapsule(Vector2 centre, Vector2 size, CapsuleDirection direction, float angle,
                                              LayerMask layers, int limit) {
    return Overlap(Convex::CapsuleInBox(centre, size, direction == CapsuleDirection::Vertical, angle), layers, limit);
}

Physics::ColliderList Physics::OverlapCollider(const Collider& collider, LayerMask layers, int limit) {
    Shape storage;
    // Only this one collider is excluded; others on the same body are still reported.
    return Overlap(collider.WorldShape(storage), layers, limit, &collider);
}

void Physics::OverlapCollider(const Collider& collider, LayerMask layers, int limit, ColliderList& results) {
    Shape storage;
    Overlap(collider.WorldShape(storage), layers, limit, results, &collider);
}

CastHit Physics::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    // Limit 1 leaves the nearest hit, and an empty list becomes a CastHit that tests false.
    return First(RaycastAll(origin, direction, distance, layers, 1));
}

CastHit Physics::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers) {
    return First(CircleCastAll(origin, radius, direction, distance, layers, 1));
}

CastHit Physics::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                         LayerMask layers) {
    return First(BoxCastAll(origin, size, angle, direction, distance, layers, 1));
}

Physics::HitList Physics::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, int limit) {
    // A ray is the sweep of a circle without radius, so its hits have the ray's own point as
    // centre.
    return CircleCastAll(origin, 0, direction, distance, layers, limit);
}

void Physics::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, int limit,
                         HitList& results) {
    Cast(Convex::Circle(origin, 0), origin, direction, distance, layers, limit, results);
}

Physics::HitList Physics::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                        LayerMask layers, int limit) {
    return Cast(Convex::Circle(origin, radius), origin, direction, distance, layers, limit);
}

Physics::HitList Physics::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                     LayerMask layers, int limit) {
    // The box keeps its angle all the way, as the cast only shifts it along the travel.
    return Cast(Convex::Box(origin, size, angle), origin, direction, distance, layers, limit);
}
