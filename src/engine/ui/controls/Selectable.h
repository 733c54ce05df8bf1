#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerEvent.h"

class Graphic;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// What a control's graphic is multiplied by in each state.
struct StateColors {
    DESCRIBED(StateColors)

    Color Of(SelectionState state) const;

    Color normal;
    Color highlighted;
    Color pressed{0.9f, 0.9f, 0.9f, 1};
    Color selected;
    Color disabled{0.7f, 0.7f, 0.7f, 0.7f};
    float fadeDuration = 0.1f;
};

// The base of the controls. It catches the pointer in its own rectangle, with or without a graphic. It has two
// switches: disabled as a component it hears nothing and looks normal; not interactable, it looks disabled and ignores
// what it hears.
class Selectable : public Widget, public IPressListener, public IHoverListener, public ISelectListener {
    DESCRIBED(Selectable, Widget)

public:
    // Its own flag.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Active, enabled, interactable and allowed by every group above it.
    bool CanBeUsed() const;

    SelectionState State() const;
    void RefreshState();

    // Unless set, the first graphic on or beneath its object.
    Ref<Graphic> TargetGraphic() const;
    const StateColors& Colors() const { return m_colors; }
    void SetColors(const StateColors& colors);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override { RefreshState(); }
    void OnDeselect() override { RefreshState(); }

protected:
    // Shows a state: tints the target graphic, or swaps its sprite for the disabled one.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }
    bool TakesHit(Vector2 point) const override;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    StateColors m_colors;
    Ref<Sprite> m_disabledSprite;
    // How far outside its rectangle it still catches the pointer.
    float m_reach = 0;

    SelectionState m_shownState = SelectionState::Normal;
    bool m_isHeld = false;
    bool m_isHovered = false;
};
