/*
 * Loads the race event's button and places it under the spawn root. Initialize checks whether the
 * race needs the player, then SpawnButton runs LoadButton, which hands the loaded asset to
 * InstantiateButton to be copied and registered with the landing screen. The stream given to the
 * map completes after the spawn or, if content must still be downloaded, once the load has been
 * started in the background.
 */
#include "meta/map/screen/EventButtonSpawner.h"

#include "content/catalog/RaceEventAssetReferences.h"
#include "content/downloads/AssetDownloadCache.h"
#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/map/screen/ILandingScreen.h"

namespace {

Observable<> LogAndGoOn(const StreamError& error) {
    DEBUG_WARNING("[EventButtonSpawner] The race button could not be loaded: {0}", error.Message());
    return Streams::Just();
}

} // namespace

DESCRIBE(EventButtonSpawner) {
    FIELDS(m_spawnRoot);
    INJECTS(m_sceneObjectFactory, m_addressableCache, m_raceEventManager, m_raceEventAssets, m_landingScreen,
            m_downloadCache);
}

Observable<> EventButtonSpawner::Initialize() {
    return IsRaceButtonWanted() ? SpawnButton(m_raceEventAssets->m_raceEventButton) : Streams::Just();
}

Observable<> EventButtonSpawner::SpawnButton(const AssetReference& reference) {
    // Turns a failed size query or a failed awaited load into a logged, normal completion.
    return LoadButton(reference).AsObservable().Catch(LogAndGoOn);
}

bool EventButtonSpawner::IsRaceButtonWanted() const {
    const auto current = m_raceEventManager->GetCurrentEvent();
    // Unclaimed rewards call for the button even when no event is current. A current event counts
    // only if it has actions.
    return m_raceEventManager->GetEventWithUnclaimedRewards() ||
           (current && m_raceEventManager->EventHasActions(current));
}

Routine EventButtonSpawner::LoadButton(AssetReference reference) {
    const std::vector<std::string> keys{reference.RuntimeKey()};
    // A download size of 0 means that nothing is left to fetch for this key.
    const bool isDownloaded = co_await m_downloadCache->GetDownloadSize(keys) == 0;
    const Observable<> spawn = m_addressableCache->LoadAsset<SceneObject>(reference, AutoRelease::Disabled)
                                   .Do([this](const Ref<SceneObject>& original) { InstantiateButton(original); })
                                   .AsUnit();
    if (isDownloaded) {
        co_await spawn;
    } else {
        // The routine ends without waiting for this load, so the Catch in SpawnButton cannot see
        // its errors and it needs one of its own.
        spawn.Catch(LogAndGoOn).Subscribe(this);
    }
}

void EventButtonSpawner::InstantiateButton(const SceneObject* original) {
    const Ref<SceneObject> spawned = m_sceneObjectFactory->Create(original, Vector3(0), 0, m_spawnRoot);
    spawned->GetTransform()->SetLocalScale(Vector3(1));
    const Ref<Button> button = spawned->GetComponentInChildren<Button>();
    if (!button) return;
    m_spawnedButtons.push_back(spawned);
    m_landingScreen->RegisterPlayScreenButton(button);
    // Unregisters the button when it ends. The landing screen may be gone before that, so the
    // captured reference is tested first.
    Owner(button).OnEnd([landingScreen = Ref<ILandingScreen>(m_landingScreen), button] {
        if (landingScreen) landingScreen->UnregisterPlayScreenButton(button);
    });
}
