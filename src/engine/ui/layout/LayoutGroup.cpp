/*
 * Runs the layout that the groups share: UpdateLayout collects the children that count, fits the
 * rectangle to what Measure returns plus padding, and hands the inner area to Arrange. Subclasses
 * move and size items through Place and Resize.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LayoutItem) {
    FIELDS(m_grow, m_ignore);
}

DESCRIBE(LayoutGroup) {
    FIELDS(m_padding, m_align, m_reversed);
}

void LayoutItem::SetIgnored(bool ignored) {
    m_ignore = ignored;
    if (const Transform* parent = GetTransform()->Parent()) {
        // The group that skips or includes this child sits on the parent, so the parent's widgets
        // are the ones to lay out again.
        ForEachOn(*parent, [](Widget& widget) { widget.InvalidateLayout(); });
    }
}

Vector2 LayoutGroup::Measure(const Items&) const {
    // UpdateLayout adds the padding back, so by default a group asks for the size it already has.
    return GetRect()->Size() - m_padding.Total();
}

void LayoutGroup::Place(RectTransform& item, Vector2 corner) {
    // An item whose local rectangle starts at (-50, -20) goes to (60, 30) to put its corner at
    // (10, 10). Its depth is kept.
    item.SetLocalPosition({corner - item.LocalRect().Min(), item.LocalPosition().z});
}

void LayoutGroup::Resize(RectTransform& item, int axis, float length) {
    Vector2 size = item.Size();
    size[axis] = std::max(length, 0.f);
    item.SetDriven(axis, true);
    item.SetSize(size);
}

void LayoutGroup::UpdateLayout() {
    const Items items = CollectItems();
    RectTransform& rect = *GetRect();
    // Fitting may change the rectangle, so it must come before the area is read.
    rect.FitTo(Measure(items) + m_padding.Total());

    const Rect whole = rect.LocalRect();
    Arrange(items, Rect::FromMinMax(whole.Min() + m_padding.Min(), whole.Max() - m_padding.Max()));
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (Transform* child : GetTransform()->ChildList()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        const Ref<LayoutItem> options = child->GetComponent<LayoutItem>();
        if (rect && child->GetSceneObject()->IsActive() && !(options && options->IsIgnored())) {
            items.emplace_back(rect);
        }
    }
    if (m_reversed) {
        // Reversed here once, so that Measure and Arrange see the same order.
        std::ranges::reverse(items);
    }
    return items;
}
