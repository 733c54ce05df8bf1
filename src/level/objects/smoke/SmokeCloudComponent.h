#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/smoke/SmokeCloudView.h"
#include "level/presentation/postprocess/MeshBuilder.h"

#include <array>
#include <optional>

// One square of smoke. It picks its pieces by which of its eight neighbours are left, so that the tiles read as a
// cloud.
class SmokeCloudComponent : public LevelObjectComponent, public ICollidable, public IDestroyable {
    DESCRIBED(SmokeCloudComponent, LevelObjectComponent)

public:
    // At once; its neighbours then draw their new edges.
    void Remove();
    // After a short random time.
    void Dissolve();
    void SetDirty() { m_isDirty = true; }
    bool Shows(SmokeCloudView::MeshType type) const { return m_meshes[static_cast<int>(type)].IsAlive(); }

    void Tick() override;
    void Dispose() override { ClearMeshes(); }
    void OnTriggerCollision(SceneObject* collisionObject) override;
    void OnKilled() override;

private:
    enum Side { Left, Right, Top, Bottom, TopRight, TopLeft, BottomLeft, BottomRight, SideCount };

    void FetchNeighbours();
    bool Has(Side side) const;
    void UpdateView();
    void SpawnMesh(SmokeCloudView::MeshType type, bool shown);
    void ClearMeshes();

    Ref<SmokeCloudView> m_smokeCloudView;
    float m_dissolveRandomDelay = 0.2f;
    // In half widths of the tile, so it must be above 1 to reach a neighbour.
    float m_raycastDistance = 0.1f;
    float m_raycastDiagonalDistance = 0.1f;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    std::array<Ref<SceneObject>, SmokeCloudView::MeshTypeCount> m_meshes;
    std::array<Ref<SmokeCloudComponent>, SideCount> m_neighbours;
    bool m_isInitialized = false;
    bool m_isDirty = true;
    // In real time.
    std::optional<double> m_destroyAtTime;
};
