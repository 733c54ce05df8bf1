/*
 * Shows a tile's state by switching its parts on and off. `Setup` sets every part, so a tile can
 * be used again for another offer. The other setters touch just the parts they concern and rely on
 * the rest being as `Setup` left them.
 */
#include "meta/events/EventPurchasableObject.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/Localizer.h"

DESCRIBE(EventPurchasableObject) {
    FIELDS(m_icon, m_countText, m_priceText, m_priceContainer, m_purchaseAvailable, m_purchaseUnavailable, m_cost,
           m_free, m_boughtIcon);
    OPTIONAL_FIELDS(m_boughtParticles);
}

namespace {

void Show(const Ref<Transform>& part, bool shown) {
    part->GetSceneObject()->SetActive(shown);
}

// The bounce of a bought tile: it swells at once and settles back.
constexpr double BounceDelaySeconds = 0.05;
constexpr float BounceScale = 1.3F;
constexpr float BounceSeconds = 0.4F;

} // namespace

void EventPurchasableObject::Setup(const Ref<Sprite>& icon, const std::string& amountText, int price, bool affordable) {
    m_icon->SetSprite(icon);
    m_countText->SetText(amountText);
    m_priceText->SetText(Kestrom::Localizer::Number(price));
    Show(m_purchaseAvailable, affordable);
    Show(m_purchaseUnavailable, !affordable);
    Show(m_boughtIcon, false);
    Show(m_free, false);
    Show(m_cost, true);
    Show(m_priceContainer, true);
    if (m_boughtParticles) Show(m_boughtParticles, false);
    // Comes last because it overrides the flags set above: a price of 0 shows the tile as
    // available even when `affordable` is false.
    if (price < 1) SetFree();
}

void EventPurchasableObject::SetFree() {
    Show(m_purchaseAvailable, true);
    Show(m_purchaseUnavailable, false);
    Show(m_cost, false);
    Show(m_free, true);
}

void EventPurchasableObject::UpdateAffordableStatus(bool affordable) {
    // The button is enabled even when the purse falls short; the two looks alone tell the cases
    // apart.
    if (const Ref<Button> button = PurchaseButton()) button->SetEnabled(true);
    Show(m_purchaseAvailable, affordable);
    Show(m_purchaseUnavailable, !affordable);
}

void EventPurchasableObject::SetBought(bool celebrate) {
    Show(m_priceContainer, false);
    Show(m_boughtIcon, true);
    // The bought state is complete before this starts, so the bounce only decorates it.
    if (celebrate) BoughtBounce().Start(this);
}

// Its own, or the first that it holds.
Ref<Button> EventPurchasableObject::PurchaseButton() const {
    // A button on the tile itself wins over one in its children, where hidden ones count too.
    if (const Ref<Button> own = GetComponent<Button>()) return own;
    return GetComponentInChildren<Button>(Inactive::Include);
}

Routine EventPurchasableObject::BoughtBounce() {
    co_await RealSeconds(BounceDelaySeconds);
    ::EventManager::Send(Event_UIAudio_Custom("ui_resource_buy"));
    if (m_boughtParticles) Show(m_boughtParticles, true);
    // Jumps to 1.3 without a tween, then eases back to 1 over 0.4 seconds.
    GetTransform()->SetLocalScale(Vector3(BounceScale));
    co_await Tween::Scale(this, 1.F, BounceSeconds).Ease(EaseType::QuinticOut);
}
