/*
 * Shows a reward's items and, at the claim, sends off those that have somewhere to go. Setup sorts
 * the views into fliers with a target and still ones, and sets the button's action to Claim. Claim
 * then destroys the still views, launches the fliers, tells the caller and closes the popup, in
 * that order.
 */
#include "economy/gifts/GenericGiftPopup.h"

#include "core/events/assets/GameEvent.h"
#include "core/events/records/AudioEvents.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/gifts/ItemViews.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(GenericGiftPopup) {
    FIELDS(m_items, m_itemFlyEndEvent);
    OPTIONAL_FIELDS(m_title, m_message);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

DESCRIBE(WelcomeGiftPopup) {}

DESCRIBE(ServerErrorGiftPopup) {}

namespace {

// A localized label without an id shows any text, in any language.
void ShowAsItIs(const Ref<Label>& label, const std::string& text) {
    if (!label || text.empty()) return;
    if (auto* localized = dynamic_cast<LocalizedRichText*>(label.Get())) localized->SetText(std::string());
    // The server's words, not an id: their own letters give their direction, as English in an Arabic game.
    label->SetRightToLeft(false);
    // The qualified call goes past the localized label's own SetText, which takes an id. Escaping
    // keeps characters in the text from being read as markup.
    label->Label::SetText(Markup::Escape(text));
}

} // namespace

void GenericGiftPopup::SetMessage(const std::string& title, const std::string& body) {
    ShowAsItIs(m_title, title);
    ShowAsItIs(m_message, body);
}

void GenericGiftPopup::Setup(const PaddockMeta::Reward& reward, Delegate<> onClaimed) {
    for (const RewardItem& item : reward.items) {
        const Ref<SceneObject> view =
            ItemViews::Add(*m_sceneObjectFactory, *m_items, m_spriteMapping->GetItemSprite(item),
                           Inventory::GetItemCountText(item.itemType, item.itemID, item.amount));
        const Ref<RewardObjectFloaterTargeting> flier = view->GetComponent<RewardObjectFloaterTargeting>();
        // This only finds the target and fixes its position; the flight waits for the claim.
        if (flier->Init(item.itemType, item.itemID, item.amount)) {
            m_fliers.push_back(flier);
        } else {
            m_stillItems.push_back(view);
        }
    }
    SetButtonAction({this, [this, onClaimed] { Claim(onClaimed); }});
}

void GenericGiftPopup::Claim(const Delegate<>& onClaimed) {
    EventManager::Send(Event_UIAudio_Custom("ui_gen_reward_claim"));
    for (const Ref<SceneObject>& view : m_stillItems) {
        Destroy(view);
    }
    for (const Ref<RewardObjectFloaterTargeting>& flier : m_fliers) {
        // The flier leaves the popup before it flies, or it would go down with the popup that
        // closes below.
        flier->GetTransform()->SetParent(PopupHost::PopupRoot());
        // Raised once for each flier as it lands. The popup may be gone by then, so it is passed
        // as a reference that can be empty.
        flier->Run({m_itemFlyEndEvent, [event = m_itemFlyEndEvent, popup = Ref(this)] { event->Raise(popup); }});
    }
    // The fliers are under way before the caller claims the reward, so FliersActive is already
    // raised and a counter adds up the landings instead of reading the new total.
    onClaimed();
    Close();
}
