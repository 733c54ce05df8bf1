/*
 * Turns a request for a token into an object on a block and wires up its collection.
 * TokenDistributor calls SpawnToken, and CreateToken activates the target and builds the token
 * there; when the block is destroyed, the target's completion plays the token's effect. Subclasses
 * supply the running event and the template, and the shop event can use its skin's token instead.
 * The event's id also feeds the distributor's seed through GetHash.
 */
#include "level/flow/tokens/CollectableLevelSpawner.h"

#include "backend/profile/IPlayerProfile.h"
#include "backend/responses/EventResponse.h"
#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/PlayerBase.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/profile/PlayerProfile.h"
#include "level/flow/tokens/CollectableToken.h"
#include "level/flow/tokens/CollectableTokenTargetComponent.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/logging/Debug.h"
#include "core/util/random/FNVHash32.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

DESCRIBE(CollectableLevelSpawner) {
    FIELDS(m_tokenSkinName);
    INJECTS(m_gameDatabase, m_sceneObjectFactory);
}

DESCRIBE(BonfireLevelSpawner) {
    FIELDS(m_addends);
    INJECTS(m_bonfireEvent, m_playerProfile);
}

DESCRIBE(ShopEventLevelSpawner) {
    INJECTS(m_shopEvent, m_eventConfiguration);
}

void CollectableLevelSpawner::OnContextStart() {
    // First() limits this to one announcement per context start, however many levels load
    // afterwards.
    EventManager::AsObservable<Event_OnLevelLoaded>().First().Subscribe(
        this, [this] { EventManager::Send(Event_CollectionEventStarted(Id())); });
}

int CollectableLevelSpawner::GetHash() const {
    const auto event = RunningEvent();
    if (!event) return 0;
    // The hash depends on the event id alone, which keeps the distributor's seed repeatable from
    // run to run.
    PaddockWorld::FNVHash32 hash;
    hash.InputString(event->EventId);
    return hash.Value();
}

void CollectableLevelSpawner::SpawnToken(CollectableTokenTargetComponent& target) {
    const Ref<CollectableToken> token = CreateToken(CollectableTemplate(), target);
    // A token without a rig, or a spawner without a skin name, keeps the look of the template.
    if (m_tokenSkinName.empty() || !token->Animation()) return;
    if (token->Animation()->GetRig()->FindSkin(m_tokenSkinName)) {
        token->Animation()->Player().SetSkin(m_tokenSkinName);
    } else {
        // A missing skin is only logged: the token stays on its block and can still be collected.
        Debug::LogError("Cannot find skin " + m_tokenSkinName + " from " + token->Name());
    }
}

Ref<CollectableToken> CollectableLevelSpawner::CreateToken(const SceneObject* original,
                                                           CollectableTokenTargetComponent& target) {
    // Without this, the target's OnDestroyed would return early, and the block's end would neither
    // report a collected token nor play its effect.
    target.Activate(Id());
    const auto token = m_sceneObjectFactory->Create(original, target.Position(), 0, target.GetTransform())
                           ->GetComponent<CollectableToken>();
    target.DestroyObservable().SubscribeToCompletion(token, [token] { token->PlayCollectEffect(); });
    return token;
}

int BonfireLevelSpawner::GetAddend() const {
    // The player takes part in whichever bonfire is current.
    const auto event = std::dynamic_pointer_cast<LeagueEventResponse>(m_bonfireEvent->CollectionEvent());
    if (!event || !event->Leaderboard) return 0;
    const auto& players = event->Leaderboard->Players;
    const auto own = std::ranges::find(players, m_playerProfile->GetPlayerTag(), &PlayerBase::Tag);
    // Positions count from zero. An unlisted player gets -1, which no entry with a minPosition of
    // 0 or more matches.
    const auto position = own == players.end() ? -1 : own - players.begin();
    int addend = 0;
    for (const TokenAddend& entry : m_addends) {
        // The largest matching addend wins; they are not summed. With entries (3, 1) and (10, 2),
        // position 12 gets 2, position 5 gets 1 and position 0 gets none.
        if (entry.minPosition <= position) addend = std::max(addend, entry.addend);
    }
    return addend;
}

std::shared_ptr<EventResponse> BonfireLevelSpawner::RunningEvent() const {
    return m_bonfireEvent->CollectionEvent();
}

Ref<SceneObject> BonfireLevelSpawner::CollectableTemplate() const {
    return m_gameDatabase->Assets().BonfireToken;
}

void ShopEventLevelSpawner::SpawnToken(CollectableTokenTargetComponent& target) {
    const Ref<IEventConfiguration> skin = m_eventConfiguration->TryGetEventConfiguration(m_shopEvent.Get());
    if (skin && skin->Token()) {
        // The skin's token goes straight to CreateToken, so m_tokenSkinName is applied only to the
        // default one.
        CreateToken(skin->Token(), target);
    } else {
        Super::SpawnToken(target);
    }
}

std::shared_ptr<EventResponse> ShopEventLevelSpawner::RunningEvent() const {
    return m_shopEvent->CollectionEvent();
}

Ref<SceneObject> ShopEventLevelSpawner::CollectableTemplate() const {
    return m_gameDatabase->Assets().ShopEventToken;
}
