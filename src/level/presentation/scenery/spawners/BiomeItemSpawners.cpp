/*
 * Builds a biome's scenery around the level's checkpoints. Generate runs the Spawn of the concrete
 * spawner, which makes a container under the biome controller for each item, sets it up, and
 * creates the item below it. The containers gather in a shared list that Generate hands over at
 * the end. The spawners read the active biome settings without a check, so one must be active
 * before Generate is called.
 */
#include "level/presentation/scenery/spawners/BiomeItemSpawners.h"

#include "core/util/rules/GameUtils.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/Streams.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/presentation/camera/CameraArea.h"
#include "level/presentation/scenery/biomes/BiomeController.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/spawners/BiomeContainers.h"

namespace {

// The frame's size, in heights of the camera area.
constexpr Vector2 FrameShape{2.1653f, 1.333f};
constexpr Vector2 TopLeft{0, 1};
constexpr float GroundSearchDepth = 100;
// An item behind the cart is sunk in, so that it also stands on a slope.
constexpr float SinkDepth = 1;

// Asks for each checkpoint by index, so the order is that of GetCheckpoint and not that of the
// instances' own collection.
std::vector<Ref<Checkpoint>> CheckpointsInOrder(const CoreLevel& level) {
    std::vector<Ref<Checkpoint>> checkpoints;
    for (int index = 0; index < std::ssize(level.CheckpointInstances()); ++index) {
        checkpoints.push_back(level.GetCheckpoint(index));
    }
    return checkpoints;
}

// Both sides scale with the area's height, and its width plays no part: a height of 10 gives a
// frame of 21.653 by 13.33 about the area's centre.
Rect FrameOf(const Checkpoint& checkpoint) {
    const Ref<CameraArea> area = checkpoint.CameraArea();
    return Rect::FromCenter(area->CenterWorldPos(), FrameShape * area->CameraRect().height);
}

// The offset shifts x only; y stays on the frame's edge. With a frame from x -10 to 10 and an
// offset of 2, the top left lands at -8 and the top right at 8. A placement without a case gets
// the top left corner, unshifted.
Vector2 CornerOf(const Rect& frame, BiomeForegroundPlacement placement, float offset) {
    switch (placement) {
        case BiomeForegroundPlacement::BottomLeft: return {frame.XMin() + offset, frame.YMin()};
        case BiomeForegroundPlacement::TopLeft: return {frame.XMin() + offset, frame.YMax()};
        case BiomeForegroundPlacement::TopRight: return {frame.XMax() - offset, frame.YMax()};
        case BiomeForegroundPlacement::BottomRight: return {frame.XMax() + offset, frame.YMin()};
        default: return frame.PointAt(TopLeft);
    }
}

Vector2 GroundBelowCart(const Checkpoint& checkpoint) {
    const Vector2 cart = checkpoint.GetTransform()->Position2D() + checkpoint.CartPosition();
    // Searches straight down and counts only the ground layer. If nothing is hit within the search
    // depth, the cart's own height is used.
    const CastHit hit = Physics::Raycast(cart, {0, -1}, GroundSearchDepth, LayerMask{"Ground"});
    return {cart.x, hit ? hit.point.y : cart.y};
}

} // namespace

DESCRIBE(BiomeItemSpawner) {
    INJECTS(m_sceneObjectFactory);
}

DESCRIBE(BiomeBackgroundSpawner) {}

DESCRIBE(BiomeBehindCartItemSpawner) {}

DESCRIBE(BiomeForegroundStaticItemSpawner) {}

DESCRIBE(BiomeForegroundDynamicItemSpawner) {}

DESCRIBE(BiomeForegroundCameraFollowSpawner) {}

DESCRIBE(BiomeLensFlareSpawner) {}

Observable<IBiomeElementSpawner::Containers> BiomeItemSpawner::Generate(const CoreLevel& level) {
    // Spawners that place by checkpoint 0 rely on this test. Without checkpoints nothing is made,
    // and the stream still gives a list, so a listener is not left waiting.
    if (!level.CheckpointInstances().empty()) Spawn(level);
    // The exchange empties the list as it hands it over, so a second call does not give out the
    // first call's containers again.
    return Streams::Just(std::exchange(m_created, {}));
}

template <class T>
Ref<T> BiomeItemSpawner::CreateContainer(const SceneObject* original) {
    // The template must carry a T, since callers use the result unchecked. Containers start at the
    // origin, and the caller moves them afterwards.
    const Ref<T> container =
        m_sceneObjectFactory->Create(original, Vector3(0), 0, m_biomeController->GetTransform())->GetComponent<T>();
    // Only containers are listed; the items hang below them and are reached that way.
    m_created.push_back(container);
    return container;
}

// The speed has to be passed in here, because a new container's is 0 and would leave it standing
// still as the camera moves.
Ref<BiomeParallaxItemContainer> BiomeItemSpawner::CreateParallaxContainer(const SceneObject* original, float speed,
                                                                          float zOffset) {
    const auto container = CreateContainer<BiomeParallaxItemContainer>(original);
    container->Init(speed);
    container->SetZOffset(zOffset);
    return container;
}

Ref<BiomeStaticItemContainer> BiomeItemSpawner::CreateStaticContainer(const BiomeForegroundStaticItemSettings& item) {
    const auto container = CreateContainer<BiomeStaticItemContainer>(m_biomeManager->ItemStaticContainerTemplate());
    // A placement without a rule keeps the sorting that the template came with.
    if (const auto* rule = m_biomeManager->GetBiomePlacementItem(item.m_placement)) {
        container->SetSortingGroup(rule->m_sortingLayerName, rule->m_sortingOrder);
    }
    return container;
}

void BiomeItemSpawner::CreateItem(const SceneObject* original, Transform* parent, Vector3 worldPosition) const {
    m_sceneObjectFactory->Create(original, worldPosition, 0, parent);
}

void BiomeBackgroundSpawner::Spawn(const CoreLevel& level) {
    // Backgrounds are laid once for the level, all from the top left corner of the first
    // checkpoint's frame.
    const Vector2 corner = FrameOf(*level.GetCheckpoint(0)).PointAt(TopLeft);
    for (const BiomeBackgroundSettings& layer : m_biomeSettings->Background()) {
        const auto container = CreateParallaxContainer(m_biomeManager->BackgroundContainerTemplate(),
                                                       layer.m_parallaxSpeed, layer.m_zOffset);
        // The item is made after its container has its depth; moving the container later would
        // carry the item along and change its depth.
        CreateItem(layer.m_templateToSpawn, container->GetTransform(), {corner, layer.m_zOffset});
    }
}

void BiomeBehindCartItemSpawner::Spawn(const CoreLevel& level) {
    for (const Ref<Checkpoint>& checkpoint : CheckpointsInOrder(level)) {
        for (const BiomeForegroundStaticItemSettings& item : m_biomeSettings->ForegroundStaticItem()) {
            // This spawner and the static foreground one read the same list and split it by this
            // placement, so an item is made by one of them and not by both.
            if (item.m_placement != BiomeForegroundPlacement::BehindCart) continue;
            const Ref<BiomeStaticItemContainer> container = CreateStaticContainer(item);
            container->SetZOffset(item.m_zOffset);
            // The template is picked anew at every checkpoint, so one setting can give different
            // items along the level. With ground at y 3, the item stands at y 2.
            CreateItem(GameUtils::SelectRandomTemplate(item.m_templateToSpawn), container->GetTransform(),
                       {GroundBelowCart(*checkpoint) - Vector2(0, SinkDepth), item.m_zOffset});
        }
    }
}

void BiomeForegroundStaticItemSpawner::Spawn(const CoreLevel& level) {
    for (const Ref<Checkpoint>& checkpoint : CheckpointsInOrder(level)) {
        for (const BiomeForegroundStaticItemSettings& item : m_biomeSettings->ForegroundStaticItem()) {
            if (item.m_placement == BiomeForegroundPlacement::BehindCart) continue;
            // The rule is looked up here for its offset, and again inside the container's creation
            // for its sorting. Without one, the item sits right at the corner.
            const auto* rule = m_biomeManager->GetBiomePlacementItem(item.m_placement);
            CreateItem(GameUtils::SelectRandomTemplate(item.m_templateToSpawn),
                       CreateStaticContainer(item)->GetTransform(),
                       {CornerOf(FrameOf(*checkpoint), item.m_placement, rule ? rule->m_offset.x : 0), 0});
        }
    }
}

void BiomeForegroundDynamicItemSpawner::Spawn(const CoreLevel& level) {
    for (const Ref<Checkpoint>& checkpoint : CheckpointsInOrder(level)) {
        for (const BiomeDynamicItemSettings& item : m_biomeSettings->DynamicItem()) {
            const auto container = CreateParallaxContainer(m_biomeManager->ItemDynamicContainerTemplate(),
                                                           item.m_parallaxSpeed, item.m_zOffset);
            // Measured from the frame's bottom left corner, with x counted outwards: an offset of
            // (2, 1) puts the item 2 to the left of the corner and 1 above it.
            CreateItem(GameUtils::SelectRandomTemplate(item.m_templateToSpawn), container->GetTransform(),
                       {FrameOf(*checkpoint).Min() + Vector2(-item.m_offset.x, item.m_offset.y), 0});
        }
    }
}

// Made once, at the first checkpoint's frame, because the container then travels with the camera
// and needs no copy at later checkpoints.
void BiomeForegroundCameraFollowSpawner::Spawn(const CoreLevel& level) {
    const Vector2 corner = FrameOf(*level.GetCheckpoint(0)).PointAt(TopLeft);
    for (const BiomeForegroundCameraFollowItemSettings& item : m_biomeSettings->ForegroundCameraFollowItem()) {
        const auto container =
            CreateContainer<BiomeCameraFollowContainer>(m_biomeManager->ItemCameraFollowContainerTemplate());
        CreateItem(GameUtils::SelectRandomTemplate(item.m_templateToSpawn), container->GetTransform(), {corner, 0});
    }
}

void BiomeLensFlareSpawner::Spawn(const CoreLevel&) {
    // A biome may have no lens flare; leaving before the container is made keeps an empty one out
    // of the list.
    if (!m_biomeSettings->LensFlareTemplate()) return;
    const auto container = CreateContainer<BiomeLensFlareContainer>(m_biomeManager->LensFlareContainer());
    container->Init(m_biomeSettings->LensFlareParallaxSpeed());
    // The flare hangs from the container's spawn point rather than from its root, so the template
    // decides where it is attached.
    CreateItem(m_biomeSettings->LensFlareTemplate(), container->SpawnPoint(), Vector3(0));
}
