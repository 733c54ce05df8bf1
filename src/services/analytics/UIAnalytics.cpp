/*
 * Keeps one pending action record and fills it in as clicks and popup changes arrive. A click
 * writes its element and starts a countdown in frames. A popup that opens or closes before the end
 * sends the record with that click as the cause and cancels the countdown; one that runs out sends
 * the click alone. The target of each popup action then becomes the origin of the next.
 */
#include "services/analytics/UIAnalytics.h"

#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/InterfaceEvents.h"
#include "core/util/text/StringUtils.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(UIAnalytics) {
    INJECTS(m_metaGameParameters);
}

namespace {

constexpr int ResponseFrames = 64;
constexpr const char* None = "none";
// No click caused it.
constexpr const char* Automatic = "automatic";

std::string Identifier(const std::string& name) {
    // "ShopPopup(Clone)" becomes "shop_popup", so a copy and its original are reported under one
    // name.
    return StringUtils::PascalCaseToSnakeCase(Strings::Replace(name, "(Clone)", ""));
}

std::string TopScreen() {
    const Ref<UI::Popup> popup = PopupHost::GetTopPopup();
    return Identifier(popup ? popup->Name() : Scenes::Active().Name());
}

std::string GetContainerIdentifier(const SceneObject& element) {
    // Inactive parents count too: this runs frames after the click, when the popup around the
    // element may already be hidden.
    const Ref<UI::Popup> popup = element.GetComponentInParent<UI::Popup>(Inactive::Include);
    return Identifier(popup ? popup->Name() : element.GetScene()->Name());
}

} // namespace

void UIAnalytics::OnContextStart() {
    // Bound to this object and not to m_disposables, which InitializeInternal clears; otherwise
    // the first run would end the subscription that brings the later ones.
    m_metaGameParameters->AppConfigLoaded().WhereTrue().Subscribe(this, [this] { InitializeInternal(); });
}

// Runs again after each relogin.
void UIAnalytics::InitializeInternal() {
    // Without this a relogin would add a second set of handlers and send each action twice.
    m_disposables.Clear();
    m_unansweredClicks.Clear();
    // A missing config leaves tracking on; only an explicit false turns it off.
    if (const auto& config = m_metaGameParameters->Data().analyticsConfig; config && !config->trackUiActions) return;

    m_hasSeenPopup = false;
    m_currentUiAction = {{"origin_screen", None}, {"ui_element", Automatic}, {"target_screen", None}};
    EventManager::AsObservable<Event_UIElementClicked>().Subscribe(
        m_disposables, [this](const Event_UIElementClicked& event) { HandleUIElementClicked(event.UIElement()); });
    PopupHost::PopupOpenAsObservable().Subscribe(m_disposables,
                                                 [this](const Ref<UI::Popup>& popup) { HandlePopupOpen(popup); });
    PopupHost::PopupCloseAsObservable().Subscribe(m_disposables, [this] { HandlePopupClose(); });
}

void UIAnalytics::HandleUIElementClicked(const Ref<SceneObject>& element) {
    m_currentUiAction["ui_element"] = element ? Identifier(element->Name()) : None;
    // Before the first popup action the origin is still "none", so the click is only remembered as
    // a possible cause.
    if (!m_hasSeenPopup) return;
    After(m_unansweredClicks, Frames(ResponseFrames),
          [this, element] { HandleUIElementClickWithoutResponse(element); });
}

void UIAnalytics::HandleUIElementClickWithoutResponse(const Ref<SceneObject>& element) {
    if (!element) return;

    m_currentUiAction["target_screen"] = GetContainerIdentifier(*element);
    // Written again because a later click may have replaced it: with clicks on A and then B, A's
    // countdown ends while the record names B.
    m_currentUiAction["ui_element"] = Identifier(element->Name());
    SendUIActionEvent(m_currentUiAction);
}

void UIAnalytics::HandlePopupOpen(const Ref<UI::Popup>& popup) {
    m_currentUiAction["origin_screen"] = TopScreen();
    SendPopupAction(Identifier(popup->Name()));
}

void UIAnalytics::HandlePopupClose() {
    // The origin stays as the previous action left it.
    SendPopupAction(TopScreen());
}

void UIAnalytics::SendPopupAction(const std::string& target) {
    m_currentUiAction["target_screen"] = target;
    // Must be sent before the lines below prepare the record for the next action.
    SendUIActionEvent(m_currentUiAction);
    m_currentUiAction["origin_screen"] = target;
    m_currentUiAction["target_screen"] = None;
    m_currentUiAction["ui_element"] = Automatic;
    m_unansweredClicks.Clear();
    m_hasSeenPopup = true;
}

void UIAnalytics::SendUIActionEvent(const AnalyticsManager::Parameters& action) {
    AnalyticsManager::SendAnalyticEvent("ui_action", action);
}
