#pragma once

#include <vector>

#include "engine/ui/Widget.h"

// Tells the layout group above how to treat this child.
class LayoutItem : public Widget {
    DESCRIBED(LayoutItem, Widget)

public:
    bool IsIgnored() const { return m_ignore; }
    void SetIgnored(bool ignored);
    // Its share of the room that the other children of a row or column leave; at 0 it keeps its own length.
    float Grow() const { return m_grow; }

private:
    float m_grow = 0;
    bool m_ignore = false;
};

// Places its active children. A subclass says how, in Arrange.
class LayoutGroup : public Widget {
    DESCRIBED(LayoutGroup, Widget)

public:
    Insets Padding() const { return m_padding; }
    void SetPadding(Insets padding) { Change(m_padding, padding); }
    Align Alignment() const { return m_align; }
    void SetAlignment(Align alignment) { Change(m_align, alignment); }
    bool IsReversed() const { return m_reversed; }
    void SetReversed(bool reversed) { Change(m_reversed, reversed); }

protected:
    using Items = std::vector<Ref<RectTransform>>;

    // The room that the items need, without the padding. It sizes a group whose rectangle follows its content.
    virtual Vector2 Measure(const Items& items) const;
    // `area` is the group's rectangle less the padding.
    virtual void Arrange(const Items& items, const Rect& area) = 0;

    // Puts the item's lower left corner at a point of the group's own space.
    static void Place(RectTransform& item, Vector2 corner);
    static void Resize(RectTransform& item, int axis, float length);

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            InvalidateLayout();
        }
    }

    void UpdateLayout() override;
    void OnResized() override { InvalidateLayout(); }
    void OnChildRectChanged() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }

private:
    Items CollectItems() const;

    Insets m_padding;
    Align m_align;
    bool m_reversed = false;
};
