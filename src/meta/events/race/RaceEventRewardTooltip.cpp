/*
 * Fills a tooltip with one entry for each reward, cloned from a template, and shows or hides it
 * with a sound. Setup builds the content without showing it; Show and Hide switch the display
 * root, and the close button goes through Hide.
 */
#include "meta/events/race/RaceEventRewardTooltip.h"

#include "economy/inventory/Inventory.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(RaceEventRewardTooltip) {
    FIELDS(m_closeButton, m_tierText, m_displayRoot, m_rewardsRoot, m_rewardTemplate);
    INJECTS(m_shopSpriteMapping);
}

void RaceEventRewardTooltip::OnAwake() {
    m_closeButton->Clicks().Subscribe(m_disposables, [this] { Hide(); });
}

std::string RaceEventRewardTooltip::CountText(const RaceEventReward& reward) {
    // An id that gives no item type counts as currency, so its text gets the "x" in front.
    const ItemType type = Inventory::TryGetItemTypeFromId(reward.Id).value_or(ItemType::Currency);
    const std::string count = Inventory::GetItemCountText(type, reward.Id, reward.Amount);
    return type == ItemType::Avatar || type == ItemType::Timed ? count : "x" + count;
}

void RaceEventRewardTooltip::Setup(const std::shared_ptr<RaceEventResponse>& evt,
                                   const std::vector<RaceEventReward>& rewards) {
    // The template is cleared at the end of the first full run, so a later call stops here and
    // adds no second set of entries.
    if (!m_rewardTemplate) return;
    if (evt) m_tierText->SetArgument("TierNumber", RaceEventInfoPopup::TierText(*evt));
    for (const RaceEventReward& reward : rewards) {
        const Ref<SceneObject> entry = Instantiate(m_rewardTemplate.Get(), m_rewardsRoot.Get());
        // The clone shows even when the template itself is kept inactive.
        entry->SetActive(true);
        if (const Ref<Image> image = entry->GetComponent<Image>()) {
            image->SetSprite(m_shopSpriteMapping->GetItemSprite(reward.Id));
        }
        if (const Ref<Label> label = entry->GetComponentInChildren<Label>()) label->SetText(CountText(reward));
    }
    // This must follow the loop, which clones the template for each reward. It also runs for an
    // empty list, after which no entries can be added.
    Destroy(m_rewardTemplate.Get());
    m_rewardTemplate = {};
}

void RaceEventRewardTooltip::Show() {
    AudioWrapper::Instance().PostEvent("ui_gen_popup_open_mini", GetSceneObject());
    m_displayRoot->SetActive(true);
}

void RaceEventRewardTooltip::Hide() {
    AudioWrapper::Instance().PostEvent("ui_gen_popup_close", GetSceneObject());
    m_displayRoot->SetActive(false);
}

void RaceEventRewardTooltip::OnDestroy() {
    m_disposables.Dispose();
}
