#pragma once

#include "engine/async/Subscription.h"
#include "ui/popups/Popup.h"

class Label;
namespace Meta {
class EventManagerBase;
}

// Says that a live event has begun, and counts down the time that its current event has left.
class EventStartPopup : public UI::Popup {
    DESCRIBED(EventStartPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;

protected:
    void OnDestroy() override;

    virtual const Meta::EventManagerBase& Manager() const = 0;

private:
    Ref<Label> m_durationLeft;
    SubscriptionBag m_disposables;
};
