#pragma once

#include "core/events/assets/GameEventListener.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "ui/localization/TextArguments.h"

class FloatingTextMessage;
class LocalizedRichText;

// Shows short messages that pop in, rise and fade. Durations are in game seconds.
class FloatingTextManager : public SceneBehaviour {
    DESCRIBED(FloatingTextManager, SceneBehaviour)

public:
    void ShowFloatingText(const std::string& textId, const TextArguments& arguments = {});
    void OnFloatingTextEvent(Ref<FloatingTextMessage> message);

private:
    void OnAwake() override { m_eventListener.StartListening(this); }
    Routine Float(Ref<LocalizedRichText> label);

    Ref<LocalizedRichText> m_textExample;
    // How far it rises.
    float m_offset = 0;
    float m_floatDuration = 0;
    float m_scaleInDuration = 0;
    // The last part of the rise.
    float m_fadeOutDuration = 0;
    GameEventListener m_eventListener;
};
