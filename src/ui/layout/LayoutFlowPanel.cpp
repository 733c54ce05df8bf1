/*
 * Sets its elements end to end along one axis, without gaps. Add and Clear change the list but
 * move nothing, so LayoutChildren has to be called after them; SetAlignment calls it itself when
 * the value changes.
 */
#include "ui/layout/LayoutFlowPanel.h"

#include "core/util/scene/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(LayoutFlowPanel) {
    FIELDS(m_alignment, m_expandSelf);
}

void LayoutFlowPanel::Add(const Ref<RectTransform>& child) {
    TransformExtensions::SetUIParent(child, GetTransform());
    m_children.push_back(child);
}

void LayoutFlowPanel::Clear() {
    for (const Ref<RectTransform>& child : std::exchange(m_children, {})) {
        Destroy(child ? child->GetSceneObject() : nullptr);
    }
}

void LayoutFlowPanel::SetAlignment(AlignmentType alignment) {
    if (std::exchange(m_alignment, alignment) != alignment) {
        LayoutChildren();
    }
}

void LayoutFlowPanel::LayoutChildren() {
    // The share of the free room that goes before the first element, indexed by AlignmentType, so
    // both this table and the axis test below depend on the order of that enum. With 200 of
    // content in a panel of 300, the centre leaves 50 before it and the end 100.
    constexpr float RoomBefore[] = {0, 0.5f, 1, 0, 0.5f, 1};
    const int axis = m_alignment >= AlignmentType::HorizontalLeft ? 0 : 1;
    const Vector2 direction = axis == 0 ? Vector2(1, 0) : Vector2(0, -1);

    float length = 0;
    for (const Ref<RectTransform>& child : m_children) {
        length += child->Size()[axis];
    }
    const Ref<RectTransform> panel = RectTransform::Of(this);
    float distance = (panel->Size()[axis] - length) * RoomBefore[static_cast<int>(m_alignment)];
    for (const Ref<RectTransform>& child : m_children) {
        child->SetAnchoredPosition(direction * distance);
        distance += child->Size()[axis];
    }
    if (m_expandSelf) {
        axis == 0 ? panel->SetWidth(length) : panel->SetHeight(length);
    }
}
