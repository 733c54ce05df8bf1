#pragma once

#include <memory>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class LocalizedRichText;
class RaceEventManager;

// Says goodbye to a race that is over: any way out concludes its open tier with the server and completes the event.
class RaceEventEndPopup : public UI::Popup {
    DESCRIBED(RaceEventEndPopup, UI::Popup)

public:
    void Setup(const std::shared_ptr<RaceEventResponse>& evt);
    void BackButtonPress() override { m_backButtonPressed.Emit(); }

protected:
    void OnDestroy() override;

private:
    Observable<> ConcludeAndEndRace(const std::shared_ptr<RaceEventResponse>& evt);
    void OnNetworkError();

    Ref<Button> m_okButton;
    Ref<Button> m_closeButton;
    // Says whether the rivals took the podium, or the player raced to the end.
    Ref<LocalizedRichText> m_body;
    Inject<RaceEventManager> m_raceEventManager;
    Subject<> m_backButtonPressed;
    SubscriptionBag m_disposables;
};
