/*
 * Turns reward items into floaters and, at the claim, sends them off. CreateItem spawns a floater
 * at the items' root and records it with its form in m_shownItems. SendItemsOff empties that list,
 * so items have to be created before it runs. CloseAfterClaimSequence then ends the popup.
 */
#include "economy/chests/RewardChestPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/animation/UIAnimSequencePlayer.h"

DESCRIBE(RewardChestPopup) {
    FIELDS(m_itemsAnimation, m_itemsRoot, m_itemTemplate, m_coinRewardComponent);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

void RewardChestPopup::PlayStinger(const std::string& trigger, float delaySeconds) {
    EventManager::Send(Event_PlayStinger("None", trigger, /*playMusic=*/true, /*playSound=*/true, delaySeconds));
}

std::vector<RewardForm> RewardChestPopup::FormsOf(const PaddockMeta::Reward& reward) const {
    std::vector<RewardForm> forms;
    for (const RewardItem& item : reward.items) {
        forms.push_back(m_spriteMapping->FormOf(item));
    }
    return forms;
}

Ref<RewardObjectFloater> RewardChestPopup::CreateItem(const RewardForm& form) {
    const auto floater =
        RewardObjectFloater::Spawn(m_itemTemplate, m_itemsRoot, m_itemsRoot->Position(), *m_sceneObjectFactory);
    floater->Setup(form);
    m_shownItems.push_back({form, floater->GetSceneObject()});
    return floater;
}

void RewardChestPopup::SendItemsOff(Transform* flightLayer) {
    // An entry is popped only after the body is done, since `form` and `object` refer into it. A
    // second call finds no items and just sends the sound.
    for (; !m_shownItems.empty(); m_shownItems.pop_back()) {
        const auto& [form, object] = m_shownItems.back();
        if (form.itemType == ItemType::Currency) {
            // The coins start where the item stands, so its position is read before it is
            // destroyed.
            m_coinRewardComponent->SpawnCoins(object->GetTransform()->Position2D());
            Destroy(object);
        } else {
            RewardObjectFloaterTargeting::Setup(object, {form.itemType, form.amount, form.itemId}, flightLayer);
        }
    }
    EventManager::Send(Event_UIAudio_Custom("ui_gen_reward_claim"));
}

Routine RewardChestPopup::CloseAfterClaimSequence() {
    // A sequence still running may finish before the closing one starts.
    co_await m_animSequencePlayer->WhenStill();
    m_animSequencePlayer->PlayFirst();
    co_await m_animSequencePlayer->WhenStill();
    // The class is named because a derived Close, such as ChestPopup's, starts this routine and
    // would return at once when called again.
    UI::Popup::Close();
}
