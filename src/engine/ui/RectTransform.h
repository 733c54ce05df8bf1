#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Signal.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Alignment.h"

class Json;

// The transform of an interface element: a rectangle tied to its parent's by two anchors, which are fractions of the
// parent from its lower left. Where they lie apart, the rectangle stretches with the parent. The object's origin is the
// pivot. A width or height that is authored as 0, and does not stretch, follows the content (see FitsContent).
class RectTransform : public Transform {
    DESCRIBED(RectTransform, Transform)

public:
    // Empty when the object has a plain transform.
    static Ref<RectTransform> Of(const SceneObject* object);
    static Ref<RectTransform> Of(const Component* component);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    // Of the pivot, from the anchors.
    Vector2 AnchoredPosition() const { return m_at; }
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const { return {m_at, m_depth}; }
    void SetAnchoredPosition3D(Vector3 position);

    // How much larger it is than the span of its anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return m_size; }
    void SetSizeDelta(Vector2 size);

    // The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
    Vector2 OffsetMin() const { return m_at - m_size * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_size; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    // Covers the parent, less the insets.
    void Fill(Insets insets = {});
    // Takes the place and the turn that mirror its own across the parent's vertical middle, as a line read from the
    // right needs.
    void MirrorAcrossParent();

    // The real size, whatever the anchors.
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    // Around the pivot.
    Rect LocalRect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    // The point of its own plane that is seen at a point of the world; none while it is scaled or turned flat.
    std::optional<Vector2> WorldToPlane(Vector2 worldPoint) const;
    // In screen pixels, through the canvas above it.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 LocalToScreen(Vector2 localPoint) const;
    Rect ScreenRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // Whether the image, label or layout group on this object decides the width (axis 0) or height (axis 1).
    bool FitsContent(int axis) const;
    void SetFitsContent(bool width, bool height);
    // Takes the content's size on the axes that follow it.
    void FitTo(Vector2 contentSize);
    // A layout group above has the say on that axis, and the content does not.
    void SetDriven(int axis, bool driven) { m_isDriven[axis] = driven; }

    Signal<>& Resized() { return m_resized; }

protected:
    void OnEnable() override { NotifyParent(); }
    void OnDisable() override { NotifyParent(); }
    void OnParentChanged() override;
    // The order of the children is the order in which they are painted.
    void OnChildrenChanged() override;

private:
    void ReadBox(const Json& box);
    void ReadAnchor(const Json& anchor);
    void ReadInsets(Insets insets) { SetOffsets(insets.Min(), -insets.Max()); }
    void ReadFit(const std::string& axes);
    void AuthorSize(Vector2 size);

    RectTransform* ParentRect() const;
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void Changed();
    void NoticeSize();
    void NotifyParent();

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_at{0};
    Vector2 m_size{0};
    float m_depth = 0;
    bool m_fitsWidth = true;
    bool m_fitsHeight = true;

    bool m_isDriven[2] = {};
    Vector2 m_noticedSize{-1};
    Signal<> m_resized;
};
