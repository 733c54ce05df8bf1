#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "level/presentation/scenery/parallax/LevelParallax.h"
#include "level/presentation/scenery/spawners/BiomeElementSpawner.h"

class CameraController;
class SortingGroup;

// The parents of scenery items, which decide how an item is sorted and how it moves.

class BiomeItemContainer : public Behaviour, public IBiomeItemContainer {
    DESCRIBED(BiomeItemContainer, Behaviour)
public:
    SceneObject* ContainerObject() const override { return GetSceneObject(); }
    void SetZOffset(float z);
};

class BiomeParallaxItemContainer : public BiomeItemContainer, public ILevelParallaxElementDataProvider {
    DESCRIBED(BiomeParallaxItemContainer, BiomeItemContainer)
public:
    void Init(float parallaxSpeed) { m_parallaxSpeed = parallaxSpeed; }
    float ParallaxSpeed() const override { return m_parallaxSpeed; }

private:
    float m_parallaxSpeed = 0;
};

class BiomeLensFlareContainer : public BiomeParallaxItemContainer {
    DESCRIBED(BiomeLensFlareContainer, BiomeParallaxItemContainer)
public:
    Ref<Transform> SpawnPoint() const { return m_spawnPoint; }

private:
    Ref<Transform> m_spawnPoint;
};

// Sits beside a sorting group.
class BiomeStaticItemContainer : public BiomeItemContainer {
    DESCRIBED(BiomeStaticItemContainer, BiomeItemContainer)
public:
    void SetSortingGroup(const std::string& layerName, int order);

private:
    // Sorts everything under the container; the one beside it unless the template names another.
    Ref<SortingGroup> m_sortingGround;
};

// Keeps its place relative to the camera.
class BiomeCameraFollowContainer : public BiomeItemContainer {
    DESCRIBED(BiomeCameraFollowContainer, BiomeItemContainer)

    void OnStart() override;
    void OnLateFrame() override;

    Vector3 m_previousCameraPosition{0};
    Inject<CameraController> m_cameraController;
};

// Sits beside the spline shape of a strip of grass.
class BiomeGrassContainer : public BiomeItemContainer {
    DESCRIBED(BiomeGrassContainer, BiomeItemContainer)
};
