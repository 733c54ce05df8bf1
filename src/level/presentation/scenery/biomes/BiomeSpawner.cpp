/*
 * Turns two events, the camera's start position and the loaded level, into one routine that makes
 * the scenery. Init chooses the spawners by the cheats. The routine activates the modifiers, waits
 * until the camera and the spawners are ready, and then runs the spawners one after another. What
 * they return is gathered in m_decorationInstances, from which Unload destroys it.
 */
#include "level/presentation/scenery/biomes/BiomeSpawner.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "level/presentation/scenery/biomes/BiomeController.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/biomes/BiomeMusicModifer.h"
#include "level/presentation/scenery/grass/BiomeGrassSpawner.h"
#include "level/presentation/scenery/spawners/BiomeItemSpawners.h"

DESCRIBE(BiomeSpawner) {
    INJECTS(m_biomeController, m_biomeManager, m_cheatManger, m_biomeBackgroundSpawner, m_biomeBehindCartSpawner,
            m_biomeForegroundStaticItemSpawner, m_biomeForegroundDynamicItemSpawner, m_biomeCameraFollowItemSpawner,
            m_biomeLensFlareSpawner, m_biomeGrassSpawner, m_biomeMusicModifer);
}

void BiomeSpawner::OnContextStart() {
    EventManager::Connect(SimpleEvent::CameraStartPositionSet, this, &BiomeSpawner::OnLevelCameraStartDone);
    EventManager::Connect(this, &BiomeSpawner::OnLevelLoaded);
}

void BiomeSpawner::Dispose() {
    EventManager::Disconnect(SimpleEvent::CameraStartPositionSet, this, &BiomeSpawner::OnLevelCameraStartDone);
    EventManager::Disconnect(this, &BiomeSpawner::OnLevelLoaded);
    Unload();
}

// Without biomes there is no scenery to make.
void BiomeSpawner::Init() {
    if (!m_biomeManager) return;
    // Cleared first, so that a second Init does not list a spawner twice. The order of the list is
    // the order in which the scenery is made.
    m_spawners.clear();
    if (!m_cheatManger->HideDecorationsBackground()) {
        m_spawners.push_back(m_biomeBackgroundSpawner);
        m_spawners.push_back(m_biomeBehindCartSpawner);
    }
    if (!m_cheatManger->HideDecorationsForeground()) {
        m_spawners.push_back(m_biomeForegroundStaticItemSpawner);
        m_spawners.push_back(m_biomeForegroundDynamicItemSpawner);
        m_spawners.push_back(m_biomeCameraFollowItemSpawner);
    }
    if (!m_cheatManger->HideLensFlare()) m_spawners.push_back(m_biomeLensFlareSpawner);
    m_spawners.push_back(m_biomeGrassSpawner);
    m_modifers = {m_biomeMusicModifer};
}

void BiomeSpawner::Unload() {
    // The exchange leaves the member empty before the first object is destroyed, so a later
    // Unload, such as the one in Dispose, destroys nothing twice.
    for (const Ref<IBiomeItemContainer>& container : std::exchange(m_decorationInstances, {})) {
        if (container) Destroy(container->ContainerObject());
    }
}

void BiomeSpawner::OnLevelLoaded(const Event_OnLevelLoaded& loaded) {
    // A load event that comes while the routine still runs starts no second one, which would add
    // to the same m_decorationInstances.
    if (m_activeRoutine.IsRunning()) return;
    m_activeRoutine = m_biomeController->StartRoutine(WaitForLevelReady(loaded.CoreLevel()));
}

void BiomeSpawner::ActivateModifiers(const CoreLevel& level) const {
    for (const Ref<IBiomeModifier>& modifier : m_modifers) {
        modifier->Activate(level);
    }
}

bool BiomeSpawner::AreSpawnersReady() const {
    // True for an empty list, so with no spawners the routine waits for the camera alone and still
    // sends its event.
    return std::ranges::all_of(m_spawners, [](const auto& spawner) { return spawner->IsReadyToGenerate(); });
}

// Takes the Ref by value, since the routine outlives the event that started it.
Routine BiomeSpawner::WaitForLevelReady(Ref<CoreLevel> level) {
    ActivateModifiers(*level);
    co_await Until([this] { return m_cameraReady && AreSpawnersReady(); });
    co_await FixedStep();
    co_await GenerateDecorations(level);
    co_await NextFrame();
    EventManager::Send(SimpleEvent::LevelDecorationGenerated);
}

Routine BiomeSpawner::GenerateDecorations(Ref<CoreLevel> level) {
    for (const Ref<IBiomeElementSpawner>& spawner : m_spawners) {
        // A level can be played without its scenery, but not behind its clouds.
        try {
            std::ranges::copy(co_await spawner->Generate(*level), std::back_inserter(m_decorationInstances));
        } catch (const std::exception& error) {
            Log::Error("Scenery could not be made: {0}", std::string(error.what()));
        }
    }
}
