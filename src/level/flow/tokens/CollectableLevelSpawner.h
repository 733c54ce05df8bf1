#pragma once

#include "config/parameters/EventConfigs.h"
#include "level/flow/tokens/TokenDistributor.h"

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

#include <memory>
#include <string>
#include <vector>

class CollectableToken;
class CollectableTokenTargetComponent;
class GameDatabase;
class ICollectionEventManager;
class IEventConfigurationManager;
class SceneObject;
class SceneObjectFactory;
struct EventResponse;
namespace PaddockMeta {
class PlayerProfile;
}

// Makes the tokens of one kind of live event, and tells that event when a level holds them.
class CollectableLevelSpawner : public DisposableDataAsset, public IStartable, public ITokenRequester {
    DESCRIBED(CollectableLevelSpawner, DisposableDataAsset)

public:
    void OnContextStart() override;
    int GetHash() const override;
    void SpawnToken(CollectableTokenTargetComponent& target) override;

protected:
    // Null while none is running.
    virtual std::shared_ptr<EventResponse> RunningEvent() const = 0;
    virtual Ref<SceneObject> CollectableTemplate() const = 0;
    Ref<CollectableToken> CreateToken(const SceneObject* original, CollectableTokenTargetComponent& target);

    Inject<GameDatabase> m_gameDatabase;

private:
    // For the default token.
    std::string m_tokenSkinName;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};

// The bonfire event's. Players further down its leaderboard are given extra tokens.
class BonfireLevelSpawner : public CollectableLevelSpawner {
    DESCRIBED(BonfireLevelSpawner, CollectableLevelSpawner)

public:
    std::string Id() const override { return "Bonfire"; }
    int GetAddend() const override;

private:
    std::shared_ptr<EventResponse> RunningEvent() const override;
    Ref<SceneObject> CollectableTemplate() const override;

    std::vector<TokenAddend> m_addends;
    // The bonfire, as the level context serves it to this spawner.
    Inject<ICollectionEventManager> m_bonfireEvent;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
};

// The shop event's, whose skin may bring a token of its own.
class ShopEventLevelSpawner : public CollectableLevelSpawner {
    DESCRIBED(ShopEventLevelSpawner, CollectableLevelSpawner)

public:
    std::string Id() const override { return "Shop"; }
    int GetAddend() const override { return 0; }
    void SpawnToken(CollectableTokenTargetComponent& target) override;

private:
    std::shared_ptr<EventResponse> RunningEvent() const override;
    Ref<SceneObject> CollectableTemplate() const override;

    // The shop event, as the level context serves it to this spawner.
    Inject<ICollectionEventManager> m_shopEvent;
    Inject<IEventConfigurationManager> m_eventConfiguration;
};
