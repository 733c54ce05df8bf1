#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/analytics/AnalyticsManager.h"

class MetaGameParameters;
class SceneObject;

namespace UI {
class Popup;
}

// Reports the player's way through the interface as "ui_action" events: each popup that opens or closes, with the click
// that caused it, and each click that leads nowhere.
class UIAnalytics : public Object, public IStartable {
    DESCRIBED(UIAnalytics, Object)

public:
    void OnContextStart() override;

private:
    void InitializeInternal();
    void HandleUIElementClicked(const Ref<SceneObject>& element);
    void HandleUIElementClickWithoutResponse(const Ref<SceneObject>& element);
    void HandlePopupOpen(const Ref<UI::Popup>& popup);
    void HandlePopupClose();
    void SendPopupAction(const std::string& target);
    static void SendUIActionEvent(const AnalyticsManager::Parameters& action);

    Inject<MetaGameParameters> m_metaGameParameters;

    // "origin_screen", "ui_element" and "target_screen".
    AnalyticsManager::Parameters m_currentUiAction;
    SubscriptionBag m_disposables;
    SubscriptionBag m_unansweredClicks;
    bool m_hasSeenPopup = false;
};
