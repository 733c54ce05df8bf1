/*
 * Keeps a rectangle as anchors, pivot, position and size delta, and works out its real size and
 * local position from the parent's rectangle whenever they are asked for. Setters that can alter
 * the size end in Changed, which marks the transform as moved and has NoticeSize compare the real
 * size with the last one announced. A difference goes down through the children first, then to the
 * widgets on the parent, then to those on the object itself. The Read methods turn authored JSON
 * into the same setters.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Extent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace {

// Smaller changes are rounding, and must not keep the layout busy.
constexpr float SizeTolerance = 0.001f;

struct StretchPreset {
    std::string_view name;
    Align min;
    Align max;
};

constexpr StretchPreset StretchPresets[] = {
    {"fill", Align::BottomLeft, Align::TopRight},
    {"fill-x", Align::Left, Align::Right},
    {"fill-y", Align::Bottom, Align::Top},
    {"fill-top", Align::TopLeft, Align::TopRight},
    {"fill-bottom", Align::BottomLeft, Align::BottomRight},
    {"fill-left", Align::BottomLeft, Align::TopLeft},
    {"fill-right", Align::BottomRight, Align::TopRight},
};

} // namespace

DESCRIBE(RectTransform) {
    type.Shorthand("box", &Self::ReadBox).Shorthand("anchor", &Self::ReadAnchor);
    FIELDS(m_anchorMin, m_anchorMax, m_pivot, m_at, m_depth, m_fitsWidth, m_fitsHeight);
    type.Field("m_sizeDelta", &Self::m_size).Shorthand("size", &Self::AuthorSize);
    type.Shorthand("inset", &Self::ReadInsets).Shorthand("fit", &Self::ReadFit);
}

Ref<RectTransform> RectTransform::Of(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

Ref<RectTransform> RectTransform::Of(const Component* component) {
    return component ? Of(component->GetSceneObject()) : nullptr;
}

// Anchor names take effect inside the loop while numbers are only gathered, so AuthorSize below
// sees the final anchors wherever the name stands in the list.
void RectTransform::ReadBox(const Json& box) {
    bool fills = false;
    Json numbers = Json::Array();
    const Json items = box.IsString() ? Json::Array({box}) : box;
    for (const Json& item : items.Items()) {
        if (item.IsString()) {
            ReadAnchor(item);
            fills = item.AsString() == "fill";
        } else {
            numbers.Add(item);
        }
    }

    const auto values = FromJson<std::vector<float>>(numbers);
    if (fills) {
        // With "fill" the numbers are insets from the parent's edges rather than a size; without
        // numbers the insets are the default ones.
        ReadInsets(values.empty() ? Insets() : FromJson<Insets>(numbers));
    } else if (values.size() == 2) {
        AuthorSize({values[0], values[1]});
    } else if (values.size() == 4) {
        SetAnchoredPosition({values[0], values[1]});
        AuthorSize({values[2], values[3]});
    } else if (!values.empty()) {
        throw JsonError("expected [width, height] or [x, y, width, height], with or without an anchor in front");
    }
}

void RectTransform::ReadAnchor(const Json& anchor) {
    const auto preset = std::ranges::find(StretchPresets, anchor.StringOr(""), &StretchPreset::name);
    if (preset != std::end(StretchPresets)) {
        SetAnchors(preset->min.Fraction(), preset->max.Fraction());
    } else {
        const Vector2 point = FromJson<Align>(anchor).Fraction();
        SetAnchors(point, point);
    }
    // Only a named anchor moves the pivot too, to the middle of its anchors. "fill-top" has
    // anchors {0, 1} and {1, 1}, so its pivot becomes {0.5, 1} and the rectangle hangs from the
    // top edge.
    if (anchor.IsString()) {
        SetPivot((m_anchorMin + m_anchorMax) / 2.f);
    }
}

void RectTransform::ReadFit(const std::string& axes) {
    if (axes != "x" && axes != "y" && axes != "both" && axes != "none") {
        throw JsonError("expected x, y, both or none");
    }
    SetFitsContent(axes == "x" || axes == "both", axes == "y" || axes == "both");
}

// A 0 means "follow the content" only on an axis whose anchors coincide, so the anchors must be
// set first. A size of {0, 40} after "fill-x" gives exactly the parent's width and a height of 40;
// with a single anchor point, the width follows the content instead.
void RectTransform::AuthorSize(Vector2 size) {
    m_fitsWidth = size.x == 0 && m_anchorMin.x == m_anchorMax.x;
    m_fitsHeight = size.y == 0 && m_anchorMin.y == m_anchorMax.y;
    m_size = size;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != m_anchorMin || max != m_anchorMax) {
        m_anchorMin = min;
        m_anchorMax = max;
        // An axis that begins to stretch stops following the content, and does not resume by
        // itself when its anchors meet again.
        m_fitsWidth = m_fitsWidth && min.x == max.x;
        m_fitsHeight = m_fitsHeight && min.y == max.y;
        Changed();
    }
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(m_pivot, pivot) != pivot) {
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetAnchoredPosition3D({position, m_depth});
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    if (position != AnchoredPosition3D()) {
        m_at = Vector2(position);
        m_depth = position.z;
        // A move leaves the size as it was, so the size check in Changed is not needed.
        MarkMoved();
    }
}

// A driven axis keeps its flag whatever size it is given, so it can follow the content again once
// SetDriven releases it. On other axes a difference within the tolerance does not count as sizing
// by code.
void RectTransform::SetSizeDelta(Vector2 size) {
    // An axis that code has sized no longer follows the content.
    m_fitsWidth = m_fitsWidth && (m_isDriven[0] || std::abs(size.x - m_size.x) <= SizeTolerance);
    m_fitsHeight = m_fitsHeight && (m_isDriven[1] || std::abs(size.y - m_size.y) <= SizeTolerance);
    if (std::exchange(m_size, size) != size) {
        Changed();
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The pivot lies at its own fraction of the way between the corners. Offsets {10, 10} and
    // {110, 60} with a pivot of {0.5, 0.5} give the position {60, 35} and the size delta {100,
    // 50}.
    SetAnchoredPosition(min + (max - min) * m_pivot);
    SetSizeDelta(max - min);
}

void RectTransform::MirrorAcrossParent() {
    const Vector2 min = m_anchorMin;
    const Vector2 max = m_anchorMax;
    // The two ends swap as they are mirrored, so that min stays below max: 0.1 to 0.4 becomes 0.6
    // to 0.9. With the pivot and position mirrored as well, a rectangle 10 from the parent's left
    // edge ends up 10 from its right edge.
    SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    SetPivot({1 - m_pivot.x, m_pivot.y});
    SetAnchoredPosition({-m_at.x, m_at.y});
    // A tail that leans to the right leans to the left.
    SetLocalRotation(-LocalRotation());
}

void RectTransform::Fill(Insets insets) {
    SetAnchors(Vector2(0), Vector2(1));
    ReadInsets(insets);
}

Vector2 RectTransform::Size() const {
    // Across a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180.
    // SetSize goes the other way: a width of 150 is stored as -50.
    return AnchorSpan() + m_size;
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorSpan());
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners{};
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(), [this](Vector2 corner) {
        return TransformPoint({corner, 0});
    });
    return corners;
}

// Solves offset = x * across + y * up by Cramer's rule. With across {2, 0}, up {0, 2} and an
// offset of {4, 6}, the area is 4 and the result {2, 3}. An area of 0 means that the plane is seen
// as a line or a point, so there is no single answer and the division must not happen.
std::optional<Vector2> RectTransform::WorldToPlane(Vector2 worldPoint) const {
    const Vector2 across(TransformVector({1, 0, 0}));
    const Vector2 up(TransformVector({0, 1, 0}));
    const Vector2 offset = worldPoint - Position2D();
    const float area = Math::Cross(across, up);
    if (area == 0) {
        return std::nullopt;
    }
    return Vector2(Math::Cross(offset, up), Math::Cross(across, offset)) / area;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::Above(this);
    // Without a canvas, screen and world points are taken as the same. Where the plane has no
    // answer, the result is the pivot, which is the local origin.
    return WorldToPlane(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint).value_or(Vector2(0));
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
    const Ref<Canvas> canvas = Canvas::Above(this);
    const Vector3 world = TransformPoint({localPoint, 0});
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

Rect RectTransform::ScreenRect() const {
    Extent extent;
    // All four corners go in, because a turned rectangle can reach its extremes at any of them.
    for (const Vector2 corner : CornersOf(LocalRect())) {
        extent.Add(LocalToScreen(corner));
    }
    return extent.ToRect();
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + m_at, m_depth};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    SetAnchoredPosition3D(position - Vector3(AnchorPoint(), 0));
}

bool RectTransform::FitsContent(int axis) const {
    return (axis == 0 ? m_fitsWidth : m_fitsHeight) && !m_isDriven[axis] && m_anchorMin[axis] == m_anchorMax[axis];
}

// The flags may be set for an axis that stretches or is driven; FitsContent then still answers no
// for it.
void RectTransform::SetFitsContent(bool width, bool height) {
    m_fitsWidth = width;
    m_fitsHeight = height;
    Widget::ForEachOn(*this, [](Widget& widget) { widget.InvalidateLayout(); });
}

void RectTransform::FitTo(Vector2 contentSize) {
    const Vector2 size(FitsContent(0) ? contentSize.x : m_size.x, FitsContent(1) ? contentSize.y : m_size.y);
    // The size is written directly, because going through SetSizeDelta would count as sizing by
    // code and end the fitting.
    if (std::exchange(m_size, size) != size) {
        Changed();
    }
}

void RectTransform::OnParentChanged() {
    // Whatever drove the axes belonged to the old place in the hierarchy. The size is then checked
    // again, as a stretched rectangle takes its size from the new parent.
    m_isDriven[0] = m_isDriven[1] = false;
    NoticeSize();
    Canvas::Repaint();
}

void RectTransform::OnChildrenChanged() {
    Canvas::Repaint();
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

// Coinciding anchors span nothing, which spares the climb through the parents' sizes. Without a
// rectangle as parent the span is 0 too, so the size delta is the whole size.
Vector2 RectTransform::AnchorSpan() const {
    const RectTransform* parent = m_anchorMin == m_anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (m_anchorMax - m_anchorMin) : Vector2(0);
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    // The pivot's fraction picks a point between the anchors, measured from the parent's own
    // pivot. In a parent 200 wide with its pivot at 0.5, anchors at 1 give x = 100.
    return parent ? parent->LocalRect().PointAt(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) : Vector2(0);
}

void RectTransform::Changed() {
    MarkMoved();
    NoticeSize();
}

void RectTransform::NoticeSize() {
    const Vector2 size = Size();
    // The comparison is with the last announced size, not the previous one, so small changes add
    // up until they count. The initial -1 makes even a size of 0 news the first time.
    if (Math::Distance(size, m_noticedSize) <= SizeTolerance) {
        return;
    }
    // Stored before anyone is told, so that a listener that changes the size again is compared
    // with the size being announced.
    m_noticedSize = size;
    for (const Ref<Transform>& child : Children()) {
        if (const Ref<RectTransform> rect = child.As<RectTransform>()) {
            // A child whose own size stays the same returns at once, which ends the descent there.
            rect->NoticeSize();
        }
    }
    NotifyParent();
    Widget::ForEachOn(*this, [](Widget& widget) {
        if (widget.IsAwake()) {
            widget.OnResized();
        }
    });
    m_resized();
}

void RectTransform::NotifyParent() {
    if (Parent()) {
        Widget::ForEachOn(*Parent(), [](Widget& widget) { widget.OnChildRectChanged(); });
    }
}
