/*
 * Adapts the shared event button to the kiosk by overriding its hooks: the public ones give the
 * event and its scores, the protected ones decide what the button shows and what a press does. It
 * keeps no state of its own beyond the two injected services.
 */
#pragma once

#include <string>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventButtonBase.h"

class IUserPrefs;
class ShopEventManager;

// The kiosk's button on the map: the time left, and "!" while the purse buys something. It hides once everything
// has been bought.
class ShopEventButton : public EventButtonBase<SinglePlayerEventResponse> {
    DESCRIBED(ShopEventButton, EventButtonBehaviour)

public:
    // Both strings are keys of values already saved on players' devices; renaming one makes the
    // saved value unreachable.
    static constexpr const char* LAST_APPLE_COUNT_KEY = "last_shop_event_apple_count";
    static constexpr const char* LAST_SHOP_EVENT_ID_KEY = "last_shop_event_id";

    EventPointer Event() const override;
    Observable<EventPointer> EventObservable() const override;
    int LastEventScore() const override;
    // Stores the score alone and leaves the saved event id untouched.
    void SetLastEventScore(int score) override;
    int PendingScore() const override;

protected:
    TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const override;
    std::string GetScoreString(const EventPointer& evt) const override;
    bool ShouldEnable(const EventPointer& evt) const override;
    bool PendingParticleFlow() const override;
    void OnParticleFlowEnded() override;
    void OnButtonPress() override;
    void SetLastScore(Label& target) override;

private:
    std::string LastShopEventId() const;
    // Stores id and score together, so the saved score can be matched to its event.
    void SetLastState(const EventPointer& evt);

    Inject<ShopEventManager> m_shopEventManager;
    Inject<IUserPrefs> m_userPrefs;
};
