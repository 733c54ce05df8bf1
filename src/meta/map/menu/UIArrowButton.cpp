/*
 * Passes a fixed direction to its callback on each tap, and keeps the button disabled while it
 * fades in or out.
 */
#include "meta/map/menu/UIArrowButton.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

DESCRIBE(UIArrowButton) {
    FIELDS(m_button, m_group);
    STATE(m_isHidden);
}

void UIArrowButton::Init(Delegate<void(int)> onClick, int moveDirection) {
    m_button->Clicks().Subscribe(this, [onClick, moveDirection] { onClick(moveDirection); });
    m_button->SetEnabled(false);
    m_group->SetAlpha(0);
}

void UIArrowButton::Fade(bool visible) {
    // The exchange stores the new state and returns the old one, so asking for the state already
    // set starts no second fade.
    if (std::exchange(m_isHidden, !visible) == !visible) return;
    m_button->SetEnabled(false);
    m_fading = Tween::Alpha(m_group, visible ? 1 : 0, FadeSeconds).OnComplete([this, visible] {
        m_button->SetEnabled(visible);
    });
}
