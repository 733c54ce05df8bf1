/*
 * Draws one tile of smoke from pooled pieces that match its neighbours. The work happens in Tick:
 * the first one finds the neighbours by raycasts, a set dirty flag rebuilds the pieces, and a time
 * set by Dissolve ends the tile. Tiles affect each other only through the dirty flag and the
 * destroyed state that Has reads, so the neighbour links themselves are never cleared.
 */
#include "level/objects/smoke/SmokeCloudComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/pools/SceneObjectPool.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"

namespace {

// In half widths of a tile: a tenth beyond its corner.
constexpr float PastCorner = 1.4142135f * 1.1f;

} // namespace

DESCRIBE(SmokeCloudComponent) {
    FIELDS(m_smokeCloudView, m_dissolveRandomDelay, m_raycastDistance, m_raycastDiagonalDistance);
    INJECTS(m_destroyComponent, m_collisionComponent);
}

void SmokeCloudComponent::Remove() {
    m_destroyComponent->DestroyObject();
    // The neighbours are only marked here. They rebuild in their own Tick, when Has finds this
    // tile destroyed.
    for (const Ref<SmokeCloudComponent>& neighbour : m_neighbours) {
        if (neighbour) {
            neighbour->SetDirty();
        }
    }
}

void SmokeCloudComponent::Dissolve() {
    // Only the time is set here, and Tick acts on it. The random part makes tiles that are told
    // together vanish one after another, and a second call draws a new time.
    m_destroyAtTime = Time::RealNow() + Random::Value() * m_dissolveRandomDelay;
}

void SmokeCloudComponent::OnTriggerCollision(SceneObject* collisionObject) {
    if (collisionObject->Layer() == "BirdSmokeCloud") {
        Remove();
    }
}

void SmokeCloudComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
    ClearMeshes();
}

void SmokeCloudComponent::Tick() {
    // Without this, a dirty tile would spawn pieces again after OnKilled has given them back.
    if (m_destroyComponent->IsDestroyed()) {
        return;
    }
    // Must come before the view update, which reads the neighbours. The dirty flag starts out
    // true, so the first Tick also draws.
    if (!std::exchange(m_isInitialized, true)) {
        FetchNeighbours();
    }
    if (std::exchange(m_isDirty, false)) {
        UpdateView();
    }
    if (m_destroyAtTime && Time::RealNow() >= *m_destroyAtTime) {
        // Destroys just this tile; unlike Remove, it does not mark the neighbours dirty.
        m_destroyComponent->DestroyObject();
    }
}

void SmokeCloudComponent::FetchNeighbours() {
    static const LayerMask Smoke{"SmokeCloud"};
    // Indexed by Side, so the angles must stay in the order of that enum. The test for diagonals
    // likewise relies on the four corners coming last.
    constexpr std::array<float, SideCount> Degrees{180, 0, 90, 270, 45, 135, 225, 315};
    const float halfWidth = m_collisionComponent->Collider2D()->Bounds().width / 2;
    for (int side = 0; side < SideCount; ++side) {
        const bool isDiagonal = side >= TopRight;
        const Vector2 direction = Math::Direction(Degrees[side]);
        // Straight rays start at the centre. Diagonal ones start just outside the tile's corner:
        // with a half width of 0.5 the corner is about 0.707 away and the ray begins at about
        // 0.778.
        const Vector2 origin = GetTransform()->Position2D() + direction * (isDiagonal ? halfWidth * PastCorner : 0);
        // The straight distance scales with the tile, while the diagonal one is used as it is. A
        // setting of 1.5 at a half width of 0.5 reaches 0.75 from the centre.
        const float length = isDiagonal ? m_raycastDiagonalDistance : m_raycastDistance * halfWidth;
        for (const CastHit& hit : Physics::RaycastAll(origin, direction, length, Smoke, 2)) {
            // A ray from the centre can meet the tile's own collider, so that is passed over. A
            // hit without this component yields null and leaves the slot open for the next hit.
            if (const auto tile = hit.collider->GetComponent<SmokeCloudComponent>();
                tile != this && !m_neighbours[side]) {
                m_neighbours[side] = tile;
            }
        }
    }
}

bool SmokeCloudComponent::Has(Side side) const {
    return m_neighbours[side] && !m_neighbours[side]->m_destroyComponent->IsDestroyed();
}

void SmokeCloudComponent::UpdateView() {
    using enum SmokeCloudView::MeshType;
    struct Corner {
        // The two sides beside it, clockwise, and the neighbour across it.
        Side before, after, across;
        SmokeCloudView::MeshType inner, outer, middle, gap;
    };
    constexpr Corner Corners[] = {
        {Right, Bottom, BottomRight, RightBottomInnerCorner, RightBottomOutCorner, RightBottomMiddle, RightBottomGap},
        {Top, Right, TopRight, RightTopInnerCorner, RightTopOutCorner, RightTopMiddle, RightTopGap},
        {Bottom, Left, BottomLeft, LeftBottomInnerCorner, LeftBottomOutCorner, LeftBottomMiddle, LeftBottomGap},
        {Left, Top, TopLeft, LeftTopInnerCorner, LeftTopOutCorner, LeftTopMiddle, LeftTopGap},
    };
    for (const Corner& corner : Corners) {
        // At most one of the four pieces shows at a corner. For a tile whose only neighbour is on
        // the right, the bottom right corner has just its before side and shows the gap, the top
        // right has just its after side and shows nothing, and both left corners show the outer
        // piece.
        const bool before = Has(corner.before), after = Has(corner.after), across = Has(corner.across);
        SpawnMesh(corner.inner, before && after && !across);
        SpawnMesh(corner.outer, !before && !after);
        SpawnMesh(corner.middle, before && after && across);
        SpawnMesh(corner.gap, before && !after && !across);
    }
    for (const auto& [side, gap, edge] :
         {std::tuple(Top, TopGap, TopEdge), std::tuple(Bottom, BottomGap, BottomEdge),
          std::tuple(Left, LeftGap, LeftEdge), std::tuple(Right, RightGap, RightEdge)}) {
        // Each side shows exactly one of the two, the gap toward a neighbour or else the edge.
        SpawnMesh(gap, Has(side));
        SpawnMesh(edge, !Has(side));
    }
}

void SmokeCloudComponent::SpawnMesh(SmokeCloudView::MeshType type, bool shown) {
    Ref<SceneObject>& piece = m_meshes[static_cast<int>(type)];
    // Acts only on a change, so UpdateView can ask for every piece each time and those already
    // right stay as they are.
    if (shown && !piece) {
        const auto& item = m_smokeCloudView->GetMeshItem(type);
        piece = SceneObjectPool::New(item.GetTemplate());
        piece->GetTransform()->SetParent(GetTransform(), Keep::Local);
        // A pooled piece may still have the placement of its last use, so position and rotation
        // are both set anew.
        piece->GetTransform()->SetLocalPosition(Vector3(0));
        piece->GetTransform()->SetLocalRotation(item.m_rotation);
    } else if (!shown && piece) {
        // The slot is emptied as the piece goes back, so clearing twice, from OnKilled and then
        // Dispose, returns nothing a second time.
        SceneObjectPool::Dispose(std::exchange(piece, nullptr));
    }
}

void SmokeCloudComponent::ClearMeshes() {
    for (const auto type : EnumValues<SmokeCloudView::MeshType>()) {
        SpawnMesh(type, false);
    }
}
