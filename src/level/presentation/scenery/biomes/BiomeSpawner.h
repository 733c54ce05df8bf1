/*
 * Holds the state that ties the loading of a level to the making of its scenery. Init fills
 * m_spawners and m_modifers, which the routine reads later. One event handler sets m_cameraReady,
 * and the routine started by the other one polls it. Unload works on m_decorationInstances alone
 * and leaves the two lists as they are.
 */
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class BiomeBackgroundSpawner;
class BiomeBehindCartItemSpawner;
class BiomeController;
class BiomeForegroundCameraFollowSpawner;
class BiomeForegroundDynamicItemSpawner;
class BiomeForegroundStaticItemSpawner;
class BiomeGrassSpawner;
class BiomeManager;
class BiomeLensFlareSpawner;
class BiomeMusicModifer;
class CoreLevel;
class IBiomeElementSpawner;
class IBiomeItemContainer;
class IBiomeModifier;
class ICheatManager;
struct Event_OnLevelLoaded;

// Has the scenery made once a level is loaded, its camera stands and its biome is there. Then it sends
// LevelDecorationGenerated, for which the clouds and the opening pan wait.
class BiomeSpawner : public Object, public IStartable, public IDisposable {
    DESCRIBED(BiomeSpawner, Object)
public:
    void OnContextStart() override;
    void Dispose() override;

    void Init();
    void Unload();

private:
    void OnLevelCameraStartDone() { m_cameraReady = true; }
    void OnLevelLoaded(const Event_OnLevelLoaded& loaded);
    void ActivateModifiers(const CoreLevel& level) const;
    bool AreSpawnersReady() const;
    Routine WaitForLevelReady(Ref<CoreLevel> level);
    Routine GenerateDecorations(Ref<CoreLevel> level);

    std::vector<Ref<IBiomeElementSpawner>> m_spawners;
    std::vector<Ref<IBiomeModifier>> m_modifers;
    std::vector<Ref<IBiomeItemContainer>> m_decorationInstances;
    // Asked by OnLevelLoaded, so that no routine is started beside a running one.
    RoutineHandle m_activeRoutine;
    // The camera event may come before or after the level is loaded; the routine waits for this
    // flag either way.
    bool m_cameraReady = false;

    Inject<BiomeController> m_biomeController;
    // The one optional service here: without it Init returns early and fills neither list.
    InjectOptional<BiomeManager> m_biomeManager;
    Inject<ICheatManager> m_cheatManger;
    Inject<BiomeBackgroundSpawner> m_biomeBackgroundSpawner;
    Inject<BiomeBehindCartItemSpawner> m_biomeBehindCartSpawner;
    Inject<BiomeForegroundStaticItemSpawner> m_biomeForegroundStaticItemSpawner;
    Inject<BiomeForegroundDynamicItemSpawner> m_biomeForegroundDynamicItemSpawner;
    Inject<BiomeForegroundCameraFollowSpawner> m_biomeCameraFollowItemSpawner;
    Inject<BiomeLensFlareSpawner> m_biomeLensFlareSpawner;
    Inject<BiomeGrassSpawner> m_biomeGrassSpawner;
    Inject<BiomeMusicModifer> m_biomeMusicModifer;
};
