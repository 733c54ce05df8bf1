/*
 * Connects the map button to the shop event manager, which supplies the event, the time left and
 * the pending score. The last event's id and score live in the user preferences, so they outlast
 * the session. When the particle flow ends, the current event is stored as the last one seen and
 * the pending score is reset.
 */
#include "meta/events/shop/ShopEventButton.h"

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/shop/ShopEventPopups.h"
#include "meta/events/skins/EventConfigurationManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShopEventButton) {
    INJECTS(m_shopEventManager, m_userPrefs);
}

auto ShopEventButton::Event() const -> EventPointer {
    return m_shopEventManager->CurrentEvent();
}

auto ShopEventButton::EventObservable() const -> Observable<EventPointer> {
    return m_shopEventManager->CurrentEventObservable();
}

int ShopEventButton::LastEventScore() const {
    return m_userPrefs->GetInt(LAST_APPLE_COUNT_KEY);
}

void ShopEventButton::SetLastEventScore(int score) {
    m_userPrefs->SetInt(LAST_APPLE_COUNT_KEY, score);
}

int ShopEventButton::PendingScore() const {
    return m_shopEventManager->PendingScore();
}

TimeSpan ShopEventButton::GetTimeDurationTillEnd(const EventPointer& evt) const {
    return m_shopEventManager->GetTimeDurationTillEnd(evt);
}

std::string ShopEventButton::GetScoreString(const EventPointer& evt) const {
    // The score text is a mark and not a number: "!" when something can be bought, otherwise
    // empty.
    return ShopEventManager::HasPurchasableAvailable(evt) ? "!" : "";
}

bool ShopEventButton::ShouldEnable(const EventPointer& evt) const {
    return ShopEventManager::HasPurchasesLeft(evt);
}

bool ShopEventButton::PendingParticleFlow() const {
    return m_shopEventManager->PendingScore() > 0;
}

void ShopEventButton::OnParticleFlowEnded() {
    SetLastState(Event());
    m_shopEventManager->ResetPendingScore();
}

void ShopEventButton::OnButtonPress() {
    // Showing the popup may yield nothing, so the shop is set only on a popup that exists.
    if (const Ref<ShopEventInfoPopup> popup = ShopEventPopups::ShowInfoPopup(*m_eventConfiguration, Event()))
        popup->SetShop(Event());
}

void ShopEventButton::SetLastScore(Label& target) {
    const EventPointer current = Event();
    // The stored id must match the running event. If the preferences hold event "a" while "b" is
    // running, the label is blank, and nothing carries over from the earlier kiosk.
    target.SetText(current && current->EventId == LastShopEventId() ? GetScoreString(current) : "");
}

std::string ShopEventButton::LastShopEventId() const {
    return m_userPrefs->GetString(LAST_SHOP_EVENT_ID_KEY);
}

void ShopEventButton::SetLastState(const EventPointer& evt) {
    // Without an event the stored id and score stay as they were.
    if (!evt) return;
    m_userPrefs->SetString(LAST_SHOP_EVENT_ID_KEY, evt->EventId);
    m_userPrefs->SetInt(LAST_APPLE_COUNT_KEY, evt->Progress.Score);
}
