/*
 * Holds the parts of the scenery containers that need the scene: depth, sorting and following the
 * camera. The parallax speed is only stored here, for a parallax element on the same object to
 * read.
 */
#include "level/presentation/scenery/spawners/BiomeContainers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sortable.h"
#include "level/presentation/camera/CameraController.h"

DESCRIBE(BiomeItemContainer) {}

DESCRIBE(BiomeParallaxItemContainer) {
    STATE(m_parallaxSpeed);
}

DESCRIBE(BiomeLensFlareContainer) {
    FIELDS(m_spawnPoint);
}

DESCRIBE(BiomeStaticItemContainer) {
    OPTIONAL_FIELDS(m_sortingGround);
}

DESCRIBE(BiomeCameraFollowContainer) {
    INJECTS(m_cameraController);
}

DESCRIBE(BiomeGrassContainer) {}

void BiomeItemContainer::SetZOffset(float z) {
    GetTransform()->SetPosition({GetTransform()->Position2D(), z});
}

void BiomeStaticItemContainer::SetSortingGroup(const std::string& layerName, int order) {
    // Looked up on the first call only, and left alone if a group is already set.
    if (!m_sortingGround) m_sortingGround = GetComponent<SortingGroup>();
    m_sortingGround->SetSortingLayer(layerName);
    m_sortingGround->SetSortingOrder(order);
}

void BiomeCameraFollowContainer::OnStart() {
    m_previousCameraPosition = m_cameraController->GetTransform()->Position();
}

void BiomeCameraFollowContainer::OnLateFrame() {
    const Vector3 camera = m_cameraController->GetTransform()->Position();
    // Adds the camera's movement on all three axes rather than copying its position, so the
    // starting distance remains and shifts made by others are kept.
    const Vector3 moved = camera - std::exchange(m_previousCameraPosition, camera);
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + moved);
}
