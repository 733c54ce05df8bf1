/*
 * Derives a control's state from its own flag, the groups above it, the pointer and the selection,
 * and shows it on the target graphic. Events only set flags and call RefreshState, which starts a
 * transition when the derived state differs from the shown one. Enabling and disabling bypass that
 * and show their state without a fade.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/Pointer.h"

DESCRIBE(StateColors) {
    FIELDS(normal, highlighted, pressed, selected, disabled, fadeDuration);
}

DESCRIBE(Selectable) {
    FIELDS(m_interactable, m_colors, m_reach);
    OPTIONAL_FIELDS(m_targetGraphic, m_disabledSprite);
    METHODS(SetInteractable);
}

Color StateColors::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Selected: return selected;
        case SelectionState::Disabled: return disabled;
        default: return normal;
    }
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshState();
}

// This is not the same as a state other than Disabled: a group that blocks without dimming leaves
// the state Normal, yet the control cannot be used.
bool Selectable::CanBeUsed() const {
    return IsActiveAndEnabled() && m_interactable && CanvasGroup::AllowsInteraction(*GetTransform());
}

// The order of the checks is the precedence. A blocked control never shows hover, press or
// selection, and a held one shows Pressed even while it is selected.
SelectionState Selectable::State() const {
    if (!m_interactable || CanvasGroup::DimsControls(*GetTransform())) {
        return SelectionState::Disabled;
    }
    if (!CanvasGroup::AllowsInteraction(*GetTransform())) {
        return SelectionState::Normal;
    }
    if (m_isHeld) {
        return SelectionState::Pressed;
    }
    if (Pointer::Selected() == GetSceneObject()) {
        return SelectionState::Selected;
    }
    return m_isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    // Comparing with the shown state keeps repeated events from starting the same fade again.
    if (IsAwake() && IsActiveAndEnabled() && State() != m_shownState) {
        m_shownState = State();
        DoStateTransition(m_shownState, false);
    }
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return m_targetGraphic ? m_targetGraphic : GetComponentInChildren<Graphic>();
}

void Selectable::SetColors(const StateColors& colors) {
    m_colors = colors;
    // The state has not changed, so RefreshState would do nothing; the new colours are applied
    // directly.
    DoStateTransition(m_shownState, true);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    m_isHeld = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_isHeld = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_isHovered = false;
    RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    const Ref<Graphic> target = TargetGraphic();
    if (!target) {
        return;
    }
    Color tint = m_colors.Of(state);
    if (const Ref<Image> image = target.As<Image>(); image && m_disabledSprite) {
        const bool isDisabled = state == SelectionState::Disabled;
        image->SetOverrideSprite(isDisabled ? m_disabledSprite : nullptr);
        // The sprite already carries the disabled look, so the disabled tint is not laid over it.
        // In other states the override is cleared and the tint stays as chosen.
        tint = isDisabled ? m_colors.normal : tint;
    }
    target->CrossFadeColor(tint, instant ? 0 : m_colors.fadeDuration, true);
}

void Selectable::OnEnable() {
    Super::OnEnable();
    // Worked out afresh, because RefreshState does nothing while the control is disabled and the
    // flag or the groups may have changed since.
    m_shownState = State();
    DoStateTransition(m_shownState, true);
}

void Selectable::OnDisable() {
    // Both flags are dropped so that a control disabled under the pointer does not come back held
    // or highlighted.
    m_isHeld = false;
    m_isHovered = false;
    if (std::exchange(m_shownState, SelectionState::Normal) != SelectionState::Normal) {
        DoStateTransition(m_shownState, true);
    }
}

bool Selectable::TakesHit(Vector2 point) const {
    // With a reach of 10, a rectangle of 100 by 40 catches the pointer over 120 by 60.
    return GetRect()->LocalRect().Expanded(Vector2(m_reach)).Contains(point);
}
