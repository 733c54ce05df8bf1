#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsBody.h"

#include <limits>

// What a ray or a swept shape met. It tests false when that was nothing.
struct CastHit {
    explicit operator bool() const { return collider.IsSet(); }

    Ref<Collider> collider;
    // On the collider, with its outward normal.
    Vector2 point{0};
    Vector2 normal{0};
    // Where the centre of the swept shape was then.
    Vector2 centre{0};
    // Both 0 when it started inside the collider; the normal then points against the direction.
    float distance = 0;
    float fraction = 0;
};

// The world's settings, and questions about what lies where. Queries obey only their mask: they see triggers, skip
// disabled colliders and unsimulated bodies, and know of every transform write so far. Each collider is reported once.
// Overlaps come oldest collider first, casts nearest first, and both are then cut to `limit`.
class Physics {
public:
    using ColliderList = std::vector<Ref<Collider>>;
    using HitList = std::vector<CastHit>;

    // How near two colliders are when they count as touching.
    static constexpr float ContactOffset = 0.01f;
    static constexpr int NoLimit = std::numeric_limits<int>::max();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // While paused, fixed steps move nothing; queries still work.
    static bool IsPaused();
    static void SetPaused(bool paused);
    // Takes over all transform writes now. Steps and queries do so by themselves.
    static void SyncTransforms();

    // The run starts with the "physics" data asset's matrix. A change reaches colliders that already overlap.
    static void IgnoreLayerCollision(std::string_view first, std::string_view second, bool ignore = true);
    static bool LayersCollide(std::string_view first, std::string_view second);

    static ColliderList OverlapPoint(Vector2 point, LayerMask layers, int limit = NoLimit);
    static ColliderList OverlapCircle(Vector2 centre, float radius, LayerMask layers, int limit = NoLimit);
    // The same into a list that keeps its memory from call to call, for a query made every step.
    static void OverlapCircle(Vector2 centre, float radius, LayerMask layers, int limit, ColliderList& results);
    static ColliderList OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask layers, int limit = NoLimit);
    static void OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask layers, int limit,
                           ColliderList& results);
    static ColliderList OverlapArea(Vector2 corner, Vector2 opposite, LayerMask layers, int limit = NoLimit);
    static ColliderList OverlapCapsule(Vector2 centre, Vector2 size, CapsuleDirection direction, float angle,
                                       LayerMask layers, int limit = NoLimit);
    // Leaves out the collider itself.
    static ColliderList OverlapCollider(const Collider& collider, LayerMask layers, int limit = NoLimit);
    static void OverlapCollider(const Collider& collider, LayerMask layers, int limit, ColliderList& results);

    // The direction may have any length. With none, or no distance, a cast is an overlap test.
    static CastHit Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers);
    static CastHit CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers);
    static CastHit BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                           LayerMask layers);
    static HitList RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, int limit = NoLimit);
    // The same into a list that keeps its memory from call to call.
    static void RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, int limit,
                           HitList& results);
    static HitList CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers,
                                 int limit = NoLimit);
    static HitList BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                              LayerMask layers, int limit = NoLimit);
};
