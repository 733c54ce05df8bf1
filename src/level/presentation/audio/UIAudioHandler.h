#pragma once

#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

struct Event_UIAudio_Button;
struct Event_UIAudio_Custom;
struct Event_UIAudio_Popup;

// Turns the interface's audio requests on the bus into posted events, so that buttons and popups need not know the
// events' full names. One for the whole run.
class UIAudioHandler : public Object, public IStartable, public IDisposable {
    DESCRIBED(UIAudioHandler, Object)

public:
    void OnContextStart() override;
    void Dispose() override { m_subscriptions.Reset(); }

private:
    void UIAudio_Button(const Event_UIAudio_Button& request);
    void UIAudio_Popup(const Event_UIAudio_Popup& request);
    void UIAudio_Custom(const Event_UIAudio_Custom& request);

    Lifetime m_subscriptions;
};
