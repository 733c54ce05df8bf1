#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/reflect/Enum.h"

class RectTransform;

// Lines up the elements that were added to it, when it is told to. Their positions count from its top left.
class LayoutFlowPanel : public SceneBehaviour {
    DESCRIBED(LayoutFlowPanel, SceneBehaviour)

public:
    enum class AlignmentType {
        VerticalTop,
        VerticalCenter,
        VerticalBottom,
        HorizontalLeft,
        HorizontalCenter,
        HorizontalRight
    };
    friend ENUM_NAMES(AlignmentType, VerticalTop, VerticalCenter, VerticalBottom, HorizontalLeft, HorizontalCenter,
                      HorizontalRight);

    void Add(const Ref<RectTransform>& child);
    // Destroys them.
    void Clear();
    // Only forgets them.
    void DetachChildren() { m_children.clear(); }
    void LayoutChildren();

    AlignmentType Alignment() const { return m_alignment; }
    void SetAlignment(AlignmentType alignment);

private:
    AlignmentType m_alignment = AlignmentType::VerticalTop;
    // Makes the panel as long as its content.
    bool m_expandSelf = false;
    std::vector<Ref<RectTransform>> m_children;
};
