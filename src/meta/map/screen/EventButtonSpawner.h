#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "meta/map/screen/ILobbyAsyncInitializable.h"

class AssetDownloadCache;
class IAddressableCache;
class ILandingScreen;
class RaceEventAssetReferences;
class RaceEventManager;
class SceneObjectFactory;
class Transform;

// Puts the race event's button on the map while the race needs the player. The map waits for it only if its content is
// already on the device, and goes on without it if it cannot be had.
class EventButtonSpawner : public Behaviour, public ILobbyAsyncInitializable {
    DESCRIBED(EventButtonSpawner, Behaviour)

public:
    Observable<> Initialize() override;
    // Completes when the map need wait no longer, and never fails.
    Observable<> SpawnButton(const AssetReference& reference);

    // The first spawned button with a T; empty when there is none.
    template <class T>
    Ref<T> TryGetButton() const {
        for (const Ref<SceneObject>& button : m_spawnedButtons) {
            if (const Ref<T> found = button ? button->GetComponent<T>() : Ref<T>()) return found;
        }
        return {};
    }

private:
    bool IsRaceButtonWanted() const;
    Routine LoadButton(AssetReference reference);
    void InstantiateButton(const SceneObject* original);

    Ref<Transform> m_spawnRoot;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<IAddressableCache> m_addressableCache;
    Inject<RaceEventManager> m_raceEventManager;
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<ILandingScreen> m_landingScreen;
    Inject<AssetDownloadCache> m_downloadCache;

    std::vector<Ref<SceneObject>> m_spawnedButtons;
};
