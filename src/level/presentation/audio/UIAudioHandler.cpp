/*
 * Listens for three kinds of request from OnContextStart until Dispose, and builds each event name
 * from the parts in the request. Nothing is kept between requests.
 */
#include "level/presentation/audio/UIAudioHandler.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(UIAudioHandler) {}

void UIAudioHandler::OnContextStart() {
    EventManager::Connect<Event_UIAudio_Button>(m_subscriptions,
                                                std::bind_front(&UIAudioHandler::UIAudio_Button, this));
    EventManager::Connect<Event_UIAudio_Popup>(m_subscriptions, std::bind_front(&UIAudioHandler::UIAudio_Popup, this));
    EventManager::Connect<Event_UIAudio_Custom>(m_subscriptions,
                                                std::bind_front(&UIAudioHandler::UIAudio_Custom, this));
}

void UIAudioHandler::UIAudio_Button(const Event_UIAudio_Button& request) {
    // A custom button keeps its action unchanged: "shop" with "open" gives "ui_shop_open".
    if (!request.CustomEvent.empty()) {
        AudioWrapper::Instance().PostEvent("ui_" + request.CustomEvent + "_" + request.Action);
        return;
    }
    std::string action = request.Action;
    // Common buttons have their own words for two actions, so "open" ends as
    // "ui_gen_button_select" and "close" as "ui_gen_button_back"; others pass unchanged.
    if (action == "open") action = "select";
    if (action == "close") action = "back";
    AudioWrapper::Instance().PostEvent("ui_gen_button_" + action);
}

void UIAudioHandler::UIAudio_Popup(const Event_UIAudio_Popup& request) {
    // Unlike a button's, a popup's custom name gets no "ui_" prefix, so it must be given in full
    // up to the action.
    const std::string stem = request.CustomEvent.empty() ? "ui_gen_popup" : request.CustomEvent;
    AudioWrapper::Instance().PostEvent(stem + "_" + request.Action);
    if (!request.StateGroup.empty()) AudioWrapper::Instance().SetState(request.StateGroup, request.State);
}

void UIAudioHandler::UIAudio_Custom(const Event_UIAudio_Custom& request) {
    // The ID is already a full event name.
    AudioWrapper::Instance().PostEvent(request.EventID);
}
