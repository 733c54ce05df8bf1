/*
 * Looks for a landing place in three ways: above one resting block, above the biggest pile, or
 * above whatever lies under a random point of the view. Each way works out a base point and leaves
 * it to FindSpawnHeight to pick the height and reject places that are blocked or off screen. The
 * methods change nothing in the object, but their results are random, so asking again can give
 * another answer. IsSpawnCandidate must accept an object before TryGetSpawnPoint gets it, because
 * the latter uses its collision component unchecked.
 */
#include "level/characters/magician/LandingSearch.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/util/collections/ListExt.h"
#include "core/util/geometry/OverlapChecker.h"
#include "core/util/rules/GameUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(LandingSearch::Rules) {
    FIELDS(m_stableBlockMaxVelocity, m_stableBlockMaxAngularVelocity, m_stableBlockMaxAngle, m_teleportMinHeight,
           m_teleportMaxHeight, m_pileSearchRadius);
}

namespace {

// Taken off the pig's box on both axes, so that a box which merely touches its neighbours still
// fits: 1 by 1 is searched for as 0.95 by 0.95.
constexpr float SizeSlack = 0.05f;
constexpr float Clearance = 0.1f;
constexpr int MaxOverlaps = 5;

// A block's top is felt for from this far above it.
constexpr float ProbeHeight = 2;
// Counted from the probe's start, so the ray ends 8 below the body's position.
constexpr float ProbeLength = 10;
// The search area above a block overhangs it by this share of the pig, and is this much higher than the pig.
constexpr float Overhang = 0.25f;
constexpr float Headroom = 0.5f;

constexpr int PileAttempts = 5;
constexpr int RandomAttempts = 50;
// In fractions of the view, so the same part of the screen is used wherever the camera is.
constexpr Rect RandomViewport{0.4f, 0.1f, 0.55f, 0.85f};
constexpr float LongestDrop = 100;

} // namespace

LandingSearch::LandingSearch(Rules rules, Ref<BoxCollider> pig, Ref<Checkpoint> checkpoint, Ref<Camera> camera)
    : m_rules(rules),
      m_pig(pig),
      m_checkpoint(checkpoint),
      m_camera(camera),
      m_size(pig->Size() - SizeSlack),
      m_maxVelocitySqr(rules.m_stableBlockMaxVelocity * rules.m_stableBlockMaxVelocity) {}

// Nulls go first because the sort reads each object's position. Objects at equal height keep the
// checkpoint's order.
std::vector<Ref<LevelObject>> LandingSearch::ObjectsByHeight() const {
    std::vector<Ref<LevelObject>> objects = m_checkpoint->LevelObjects();
    std::erase(objects, nullptr);
    std::ranges::stable_sort(objects, std::greater(),
                             [](const Ref<LevelObject>& object) { return object->Position().y; });
    return objects;
}

// Accepts a block that is slow enough and whose top is level enough. Magicians are refused, and so
// are circles, which have no flat top to land on.
bool LandingSearch::IsSpawnCandidate(const LevelObject* object) const {
    if (!object || object->HasLevelComponent<MagicianPigComponent>()) return false;
    const auto physics = object->GetLevelComponent<PhysicsComponent>();
    const auto collision = object->GetLevelComponent<CollisionComponent>();
    if (!physics || !collision || collision->Collider2D().As<CircleCollider>()) return false;

    const Ref<PhysicsBody> body = physics->Body();
    if (Math::LengthSquared(body->Velocity()) > m_maxVelocitySqr ||
        body->AngularVelocity() > m_rules.m_stableBlockMaxAngularVelocity)
        return false;
    // Other blocks may lie above this one, so their hits are passed over until the ray meets the
    // candidate's own body. If it never does, the candidate is refused.
    for (const CastHit& hit :
         Physics::RaycastAll(body->Position() + VectorUp * ProbeHeight, VectorDown, ProbeLength, m_blockMask)) {
        if (hit.collider->AttachedBody() == body)
            return Math::Angle(hit.normal, VectorUp) <= m_rules.m_stableBlockMaxAngle;
    }
    return false;
}

// Cuts the space above the block into rooms that can hold the pig, then picks a random spot in a
// random room.
std::optional<Vector2> LandingSearch::TryGetSpawnPoint(const LevelObject& candidate) const {
    const Collider& block = *candidate.GetLevelComponent<CollisionComponent>()->Collider2D();
    const Rect top = block.Bounds();
    // For a 1 by 1 pig and a top that runs from x 0 to 2 at y 3, the area spans x -0.25 to 2.25
    // and y 3 to 4.5.
    const Rect area = Rect::FromMinMax({top.XMin() - Overhang * m_size.x, top.YMax()},
                                       top.Max() + Vector2(Overhang * m_size.x, m_size.y + Headroom));

    std::vector<Rect> free{area};
    for (const Ref<Collider>& other :
         Physics::OverlapArea(area.Min(), area.Max(), m_blockGroundSkyRopeMask, MaxOverlaps)) {
        if (other->AttachedBody() == block.AttachedBody()) continue;
        std::vector<Rect> left;
        for (const Rect& room : free) {
            OverlapChecker::FindBigEnoughBounds(room, other->Bounds(), m_size, left);
        }
        // Keeps the rooms from before this obstacle, so `free` is never empty when one is drawn
        // from it. FindSpawnHeight still tests the spot that comes out.
        if (left.empty()) break;
        free = std::move(left);
    }

    const Rect room = ListExt::GetRandomElement(free);
    // Half a width is kept from either side so that the whole box stays inside: in a room from x 0
    // to 3, a pig 1 wide gets a centre between 0.5 and 2.5.
    const Vector2 base{Math::Lerp(room.XMin() + m_size.x / 2, room.XMax() - m_size.x / 2, Random::Value()),
                       room.Center().y};
    return FindSpawnHeight(base, base);
}

// Tries random spots along the pile's top, and gives nothing if there is no pile or every attempt
// fails.
std::optional<Vector2> LandingSearch::FindSpawnPointFromPileBounds() const {
    const std::optional<Rect> pile = FindPileBounds();
    for (int attempt = 0; pile && attempt < PileAttempts; ++attempt) {
        const Vector2 base{Random::Range(pile->XMin(), pile->XMax()), pile->YMax()};
        // The cast starts higher than the base so that its box clears the pile: with the top at y
        // 4 and a box 1 high, it starts at 4.6. The height is still added to the top itself.
        if (const auto point = FindSpawnHeight(base, base + VectorUp * (m_size.y / 2 + Clearance))) return point;
    }
    return std::nullopt;
}

std::optional<Rect> LandingSearch::FindPileBounds() const {
    const Ref<LevelObject> middle = FindBiggestPile();
    if (!middle) return std::nullopt;
    Rect bounds = middle->GetLevelComponent<CollisionComponent>()->Collider2D()->Bounds();
    for (const Ref<Collider>& collider :
         Physics::OverlapCircle(middle->Position(), m_rules.m_pileSearchRadius, m_blockMask, MaxOverlaps)) {
        bounds = bounds.Including(collider->Bounds());
    }
    return bounds;
}

// The block with the most neighbours, and of those the one whose neighbours are closest.
Ref<LevelObject> LandingSearch::FindBiggestPile() const {
    std::vector<Ref<LevelObject>> blocks = m_checkpoint->LevelObjects();
    std::erase_if(
        blocks, [](const Ref<LevelObject>& object) { return !object || !object->HasLevelComponent<BlockComponent>(); });
    // Pairs compare by count first, then by closeness, which is the negated sum of distances.
    // Neighbours at 1 and 2 give (3, -3), since a block also counts itself at distance 0; that
    // beats (3, -4) but loses to (4, -9).
    const auto rank = [&](const Ref<LevelObject>& block) {
        std::pair<int, float> countAndCloseness;
        for (const Ref<LevelObject>& other : blocks) {
            const float distance = Math::Distance(block->Position(), other->Position());
            if (distance > m_rules.m_pileSearchRadius) continue;
            ++countAndCloseness.first;
            countAndCloseness.second -= distance;
        }
        return countAndCloseness;
    };
    // With no blocks there would be no maximum to dereference.
    return blocks.empty() ? nullptr : *std::ranges::max_element(blocks, {}, rank);
}

// Drops the pig's box from a random point of the view and uses the place where it comes to rest.
// Points with nothing beneath them cost an attempt too.
std::optional<Vector2> LandingSearch::FindRandomSpawnPoint() const {
    for (int attempt = 0; attempt < RandomAttempts; ++attempt) {
        const Vector2 start = m_camera->ViewportToWorld(RandomViewport.PointAt({Random::Value(), Random::Value()}));
        const CastHit floor = Physics::BoxCast(start, m_size, 0, VectorDown, LongestDrop, m_blockGroundSkyRopeMask);
        if (!floor) continue;
        // Lifts the box off the floor, so that the upward cast doesn't begin in contact with it.
        const Vector2 base = floor.centre + VectorUp * Clearance;
        if (const auto point = FindSpawnHeight(base, base)) return point;
    }
    return std::nullopt;
}

// Picks a random height between the minimum and the free room, which is at most the maximum. With
// limits of 2 and 5, a ceiling 3 above gives 2 to 3; a ceiling 1 above leaves exactly 1, below the
// minimum.
std::optional<Vector2> LandingSearch::FindSpawnHeight(Vector2 base, Vector2 castFrom) const {
    float room = m_rules.m_teleportMaxHeight;
    for (const CastHit& hit : Physics::BoxCastAll(castFrom, m_size, 0, VectorUp, room, m_blockGroundSkyRopeMask)) {
        // The pig's own collider may be in the way and must not count as a ceiling.
        if (hit.collider == m_pig) continue;
        // Steps back a little from the contact: if the box doesn't fit even there, the spot is too
        // tight.
        if (Overlaps(hit.centre + VectorDown * Clearance)) return std::nullopt;
        room = hit.distance;
        break;
    }
    const Vector2 point = base + VectorUp * Random::Range(std::min(room, m_rules.m_teleportMinHeight), room);
    return GameUtils::IsOutOfScreen(*m_camera, {point, 0}) ? std::nullopt : std::optional(point);
}

bool LandingSearch::Overlaps(Vector2 point) const {
    return std::ranges::any_of(Physics::OverlapBox(point, m_size, 0, m_blockGroundSkyRopeMask, MaxOverlaps),
                               [this](const Ref<Collider>& other) { return other != m_pig; });
}
