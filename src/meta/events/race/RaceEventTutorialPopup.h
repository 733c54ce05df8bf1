#pragma once

#include <memory>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subscription.h"
#include "ui/popups/Popup.h"

class Button;
class LocalizedRichText;

// The rules of the race, on one page; a tap anywhere closes it.
class RaceEventTutorialPopup : public UI::Popup {
    DESCRIBED(RaceEventTutorialPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // Throws std::invalid_argument for no race.
    void Setup(const std::shared_ptr<RaceEventResponse>& evt);

private:
    Ref<LocalizedRichText> m_tutorialText;
    Ref<Button> m_overlayButton;
    SubscriptionBag m_disposables;
};
