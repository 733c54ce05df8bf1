/*
 * Shows or hides a button according to the list's scroll position and sends its clicks to the
 * list. While enabled it listens to the scroll view, and each reported change runs OnScroll, which
 * decides afresh whether the button shows.
 */
#include "engine/ui/scrolling/ScrollToBottomButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/DynamicScrollRect.h"
#include "engine/ui/scrolling/ScrollView.h"

DESCRIBE(ScrollToBottomButton) {
    FIELDS(m_dynamicScrollRect, m_button);
    METHODS(OnButtonClick);
}

namespace {

// In units: how much taller than its view the list must be, and how far above its bottom the view, for the button.
constexpr float TallerThanView = 100;
constexpr float AboveBottom = 150;

} // namespace

void ScrollToBottomButton::OnEnable() {
    m_listening.Reset();
    m_dynamicScrollRect->ScrollRect()->ValueChanged().Add(m_listening, [self = Ref(this)](Vector2) {
        if (self) self->OnScroll();
    });
    // Clearing first keeps one click from scrolling twice after the component has been enabled
    // again; it also drops listeners that others added.
    m_button->OnClick().ClearListeners();
    m_button->OnClick().Add(this, &ScrollToBottomButton::OnButtonClick);
    // Hidden until the first reported change, since OnScroll is what shows it.
    m_button->GetSceneObject()->SetActive(false);
}

void ScrollToBottomButton::OnDisable() {
    m_listening.Reset();
}

void ScrollToBottomButton::OnScroll() {
    const Ref<ScrollView> view = m_dynamicScrollRect->ScrollRect();
    const float contentHeight = view->Content()->Height();
    const float viewportHeight = view->Viewport()->Height();
    m_button->GetSceneObject()->SetActive(contentHeight - viewportHeight > TallerThanView &&
                                          view->VerticalPosition() * contentHeight > AboveBottom);
}

void ScrollToBottomButton::OnButtonClick() {
    m_dynamicScrollRect->ScrollToBottom();
}
