/*
 * Flies one reward item from a start position to a target, puts its icon in the items root, and
 * lets the player claim it. Setup must run before the popup appears, because OnAppeared starts
 * FlyIn, which reads the stored start position and item. The post-open object stays hidden during
 * the flight and is hidden again on claiming.
 */
#include "economy/popups/CoinsRewardPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(CoinsRewardPopup) {
    FIELDS(m_postOpen, m_itemsRoot, m_itemTemplate, m_rewardObjectFloaterTemplate, m_flyTarget);
    OPTIONAL_FIELDS(m_coinRewardComponent);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

void CoinsRewardPopup::Setup(const PaddockMeta::Reward& reward, Vector2 startPosition, const std::any&) {
    m_startPosition = startPosition;
    SetupRewards(reward);
}

void CoinsRewardPopup::Close() {
    // A second call while the popup is closing would spawn the coins and play the claim sound
    // again.
    if (IsClosing()) return;
    m_postOpen->SetActive(false);
    if (m_coinRewardComponent) m_coinRewardComponent->SpawnCoins();
    EventManager::Send(Event_UIAudio_Custom("ui_gen_reward_claim"));
    Super::Close();
}

Ref<SceneObject> CoinsRewardPopup::CreateItem(const RewardForm& form, Transform* parent) {
    const auto icon = RewardObjectFloater::Spawn(m_itemTemplate, parent, parent->Position(), *m_sceneObjectFactory);
    icon->Setup(form);
    return icon->GetSceneObject();
}

void CoinsRewardPopup::SetupRewards(const PaddockMeta::Reward& reward) {
    // at() throws on a reward without items, so the caller must pass at least one.
    m_item = m_spriteMapping->FormOf(reward.items.at(0));
}

void CoinsRewardPopup::OnAppeared() {
    Super::OnAppeared();
    StartRoutine(FlyIn());
}

Routine CoinsRewardPopup::FlyIn() {
    m_postOpen->SetActive(false);
    PlaySound("ui_resource_coin_receive");
    co_await RewardObjectFloater::Spawn(m_rewardObjectFloaterTemplate, GetTransform(), {m_startPosition, 0},
                                        *m_sceneObjectFactory)
        ->FlyTo(m_flyTarget->Position());
    CreateItem(m_item, m_itemsRoot);
    // Close may have been called during the flight, and then the post-open object must stay
    // hidden.
    m_postOpen->SetActive(!IsClosing());
}
