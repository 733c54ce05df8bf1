/*
 * Drives the sounds, shine and hiding of the shop's cards. CollectItemsData gathers the animators
 * and shines under the items' root, Show starts the endless Shine routine, and Hide triggers the
 * animators and tells the caller how long to wait.
 */
#include "meta/shop/DynamicShopItemsVisualsController.h"

#include "core/events/records/AudioEvents.h"
#include "engine/animation/animator/Animator.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "ui/effects/ImageShine.h"

namespace {

// A fixed time, not read from the animators, so it must be kept in step with their hiding
// animation.
constexpr float HideSeconds = 0.25f;

} // namespace

DESCRIBE(DynamicShopItemsVisualsController) {
    FIELDS(m_itemsRoot, m_shineStartDelay, m_shineTimeStep);
}

void DynamicShopItemsVisualsController::CollectItemsData() {
    m_animators = m_itemsRoot->GetComponentsInChildren<Animator>(Inactive::Include);
    m_shineColections = m_itemsRoot->GetComponentsInChildren<UIShinesCollection>(Inactive::Include);
}

void DynamicShopItemsVisualsController::Show() {
    EventManager::Send(Event_UIAudio_Popup("open", {}, "GameState", "metaPopup"));
    StartRoutine(Shine());
}

float DynamicShopItemsVisualsController::Hide() {
    // Collects again so that cards added since the last call are hidden too.
    CollectItemsData();
    for (const Ref<Animator>& animator : m_animators) {
        animator->SetTrigger("Hide");
    }
    EventManager::Send(Event_UIAudio_Button("back"));
    EventManager::Send(Event_UIAudio_Popup("close", {}, "GameState", "None"));
    return HideSeconds;
}

Routine DynamicShopItemsVisualsController::Shine() {
    for (;;) {
        // The list is read anew after each wait, so it may be collected again meanwhile. With both
        // delays at 0.5, three cards shine at 0, 0.5 and 1 second, and the next round starts at 2.
        for (std::size_t index = 0; index < m_shineColections.size(); ++index) {
            for (const Ref<ImageShine>& shine : m_shineColections[index]->UIShines()) {
                shine->StartAnimation();
            }
            co_await RealSeconds(m_shineTimeStep);
        }
        // This wait also keeps the loop from spinning without a pause when there are no cards.
        co_await RealSeconds(m_shineStartDelay);
    }
}
