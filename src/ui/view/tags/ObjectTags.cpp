/*
 * Applies a value to the object as a whole: its alpha, use, length, scale or activity. Each
 * SetContent reads exactly one type and throws for another. ProgressBarTag also depends on its
 * waking, when it measures the full size that later fractions refer to.
 */
#include "ui/view/tags/ObjectTags.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(CanvasGroupAlphaTag) {}

DESCRIBE(InteractableTag) {}

DESCRIBE(ProgressBarTag) {
    FIELDS(m_tag, m_direction);
}

DESCRIBE(ScaleTag) {}

DESCRIBE(VisibilityTag) {
    FIELDS(m_tag, m_isInverted);
}

void CanvasGroupAlphaTag::SetContent(const ContentValue& value) {
    GetComponent<CanvasGroup>()->SetAlpha(value.As<float>());
}

void InteractableTag::SetContent(const ContentValue& value) {
    const bool interactable = value.As<bool>();
    // Button and group are both optional, and both are set when both are there.
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->SetInteractable(interactable);
    }
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(interactable);
    }
}

void ProgressBarTag::OnAwake() {
    // Must run before the first SetContent, which resizes the rectangle; until then the full size
    // is zero.
    m_fullSize = RectTransform::Of(this)->Size();
}

void ProgressBarTag::SetContent(const ContentValue& value) {
    // With a full width of 200, a value of 0.25 gives 50, and 1.5 is clamped to give 200.
    const Vector2 size = m_fullSize * Math::Clamp01(value.As<float>());
    if (m_direction == SizeFill::Direction::Horizontal) {
        RectTransform::Of(this)->SetWidth(size.x);
    } else {
        RectTransform::Of(this)->SetHeight(size.y);
    }
}

void ScaleTag::SetContent(const ContentValue& value) {
    GetTransform()->SetLocalScale(value.As<Vector3>());
}

void VisibilityTag::SetContent(const ContentValue& value) {
    // The comparison flips the flag when inverted: true then hides the object and false shows it.
    // The view still holds a tag that has hidden itself, so a later value can show it again,
    // unless ReloadTags ran in between.
    GetSceneObject()->SetActive(value.As<bool>() != m_isInverted);
}
