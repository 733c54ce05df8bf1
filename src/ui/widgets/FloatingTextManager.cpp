/*
 * Makes a new copy of the example label for each message, and a routine of its own scales it up,
 * lifts and fades it, then destroys it. A message from the event listener takes the same path,
 * with its key as the text and no arguments. Messages share no state, so several can be in flight
 * at once.
 */
#include "ui/widgets/FloatingTextManager.h"

#include "core/events/assets/GameEventPayloads.h"
#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(FloatingTextManager) {
    FIELDS(m_textExample, m_offset, m_floatDuration, m_scaleInDuration, m_fadeOutDuration, m_eventListener);
    METHODS(OnFloatingTextEvent);
}

void FloatingTextManager::ShowFloatingText(const std::string& textId, const TextArguments& arguments) {
    const Ref<LocalizedRichText> label = Instantiate(m_textExample, GetTransform());
    label->SetText(textId);
    label->SetArguments(arguments);
    // Set before the label is activated, so that it is not seen at full size ahead of the pop in.
    label->GetTransform()->SetLocalScale(Vector3(0));
    label->GetSceneObject()->SetActive(true);
    StartRoutine(Float(label));
}

void FloatingTextManager::OnFloatingTextEvent(Ref<FloatingTextMessage> message) {
    ShowFloatingText(message->messageKey);
}

Routine FloatingTextManager::Float(Ref<LocalizedRichText> label) {
    co_await Tween::Scale(label, 1.0f, m_scaleInDuration);
    // Not awaited, so the fade runs beside the rise. With a rise of 2 seconds and a fade of 0.5 it
    // waits 1.5, and both end together, just before the label is destroyed.
    Tween::Alpha(label, 0, m_fadeOutDuration).Delay(m_floatDuration - m_fadeOutDuration);
    co_await RectTweens::Move(label->GetRect(), label->GetRect()->AnchoredPosition() + Vector2(0, m_offset),
                              m_floatDuration);
    Destroy(label->GetSceneObject());
}
