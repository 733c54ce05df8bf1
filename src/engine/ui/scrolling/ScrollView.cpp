/*
 * Moves a content rectangle inside a viewport by drag, wheel and coasting. The pointer handlers
 * move the content at once, and OnLateFrame follows up: it turns the dragged distance into a
 * speed, or lets the content coast and spring back, and then reports a change of its bounds.
 * ContentBounds and WayBack supply the geometry, in the viewport's space. Drag, wheel and coasting
 * go through MoveContentTo, which leaves a locked axis alone, whereas setting a normalized
 * position writes the axis directly.
 */
#include "engine/ui/scrolling/ScrollView.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Layout.h"

namespace {

// The part of its speed that coasting content still has after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float SpringSeconds = 0.1f;
constexpr float RestSpeed = 1;
constexpr float RestDistance = 0.01f;
// How quickly the measured speed follows the finger, per second.
constexpr float SpeedResponse = 20;
constexpr float RubberStiffness = 0.55f;
constexpr float WheelStep = 90;

// How far the content follows a pull past its end: less and less, and never by a whole view.
float Rubber(float pull, float viewLength) {
    if (viewLength <= 0) {
        return 0;
    }
    // A pull of 100 in a view of 400 moves the content about 48, and one of 400 about 142.
    return (1 - 1 / (std::abs(pull) * RubberStiffness / viewLength + 1)) * viewLength * Math::Sign(pull);
}

} // namespace

DESCRIBE(ScrollView) {
    type.Shorthand("axes", &Self::ReadAxes);
    FIELDS(m_horizontal, m_vertical, m_movement, m_inertia);
    FIELD(m_content).Optional();
}

void ScrollView::ReadAxes(const std::string& axes) {
    if (axes != "x" && axes != "y" && axes != "both") {
        throw JsonError("expected x, y or both");
    }
    m_horizontal = axes != "y";
    m_vertical = axes != "x";
}

Ref<RectTransform> ScrollView::Content() const {
    if (m_content || GetTransform()->ChildCount() == 0) {
        return m_content;
    }
    return RectTransform::Of(GetTransform()->Child(0));
}

Ref<RectTransform> ScrollView::Viewport() const {
    return RectTransform::Of(m_content ? m_content->Parent() : GetTransform());
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    const Vector2 travel = bounds.Size() - view.Size();
    const Vector2 passed = view.Min() - bounds.Min();
    Vector2 position(0);
    for (const int axis : {0, 1}) {
        // With content of 1000 in a view of 400 the travel is 600, so a lower edge 150 below the
        // view's gives 0.25. Without travel there is nothing to divide by, and the answer is just
        // 0 or 1.
        position[axis] = travel[axis] > RestDistance ? passed[axis] / travel[axis] : float(passed[axis] > RestDistance);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollView::SetAxisPosition(int axis, float position) {
    if (!std::isfinite(position)) {
        return;
    }
    Layout::Flush();
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vector2 anchored = Content()->AnchoredPosition();
    anchored[axis] += view.Min()[axis] - position * (bounds.Size() - view.Size())[axis] - bounds.Min()[axis];
    Content()->SetAnchoredPosition(anchored);
    m_velocity[axis] = 0;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vector2 travel = event.position - event.pressPosition;
    return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_isDragging = true;
    // Where the pointer was before this event's movement, so that the drag includes that movement.
    m_dragStartPointer = Viewport()->ScreenToLocal(event.position - event.delta);
    m_dragStartContent = Content()->AnchoredPosition();
    m_dragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_isDragging) {
        return;
    }
    const Vector2 before = Content()->AnchoredPosition();
    // Measured from the start of the drag and not added up, so that time spent past an end leaves
    // no lasting offset between finger and content.
    Vector2 wanted = m_dragStartContent + Viewport()->ScreenToLocal(event.position) - m_dragStartPointer;
    const Vector2 back = WayBack(wanted - before);
    wanted += back;
    if (m_movement == Movement::Elastic) {
        const Vector2 view = Viewport()->Size();
        // The way back points against the pull: 100 past the end it is -100, Rubber gives about
        // -48, and subtracting that leaves the content 48 past the end.
        wanted -= Vector2(Rubber(back.x, view.x), Rubber(back.y, view.y));
    }
    MoveContentTo(wanted);
    m_draggedThisFrame += Content()->AnchoredPosition() - before;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // After OnDisable has dropped the drag, no end is signalled here.
    if (std::exchange(m_isDragging, false)) {
        m_dragEnded();
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A view that scrolls only sideways takes the vertical wheel too: a wheel.y of -1 shifts the
    // content by -90 along x.
    const Vector2 shift = -WheelStep * (m_vertical ? event.wheel : Vector2(event.wheel.x - event.wheel.y, 0));
    StopMovement();
    MoveContentTo(Content()->AnchoredPosition() + shift + WayBack(shift));
}

void ScrollView::OnDisable() {
    m_isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!Content() || seconds <= 0) {
        return;
    }
    Layout::Flush();
    const Vector2 dragged = std::exchange(m_draggedThisFrame, Vector2(0));
    if (!m_isDragging) {
        Coast(seconds);
    } else if (m_inertia) {
        // At 0.02 seconds a frame the weight is 0.4, so one uneven frame does not set the whole
        // speed.
        m_velocity = Math::Lerp(m_velocity, dragged / seconds, seconds * SpeedResponse);
    }
    if (const Rect bounds = ContentBounds(); std::exchange(m_lastBounds, bounds) != bounds) {
        m_valueChanged(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    const Vector2 back = WayBack(Vector2(0));
    Vector2 shift(0);
    for (const int axis : {0, 1}) {
        float& speed = m_velocity[axis];
        if (m_movement == Movement::Elastic && back[axis] != 0) {
            // The spring takes over the coasting speed, so content can run past an end before it
            // returns.
            shift[axis] = Math::SmoothDamp(0, back[axis], speed, SpringSeconds, seconds);
            // Cuts off the spring's slow tail by landing exactly on the end.
            shift[axis] = std::abs(speed) < RestSpeed && std::abs(back[axis]) < 1 ? back[axis] : shift[axis];
        } else {
            // The power makes the decay independent of the frame rate: 1000 units a second falls
            // to about 367 in half a second.
            speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(SpeedKeptPerSecond, seconds);
            shift[axis] = speed * seconds;
        }
    }
    if (m_movement == Movement::Clamped) {
        shift += WayBack(shift);
    }
    MoveContentTo(Content()->AnchoredPosition() + shift);
}

void ScrollView::BeforeChildren(DrawList& list) {
    if (ClipsItself()) {
        list.PushClip(GetRect()->LocalRect());
    }
}

void ScrollView::AfterChildren(DrawList& list) {
    if (ClipsItself()) {
        list.PopClip();
    }
}

bool ScrollView::AdmitsHit(Vector2 point) const {
    return !ClipsItself() || TakesHit(point);
}

bool ScrollView::ClipsItself() const {
    return Viewport() == GetRect();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform& content = *Content();
    const Vector2 size = content.Size() * Vector2(content.LocalScale());
    // The padding is shared out by the pivot: content 300 high in a view of 400, with its pivot at
    // the top, gets all 100 below it and so rests at the top.
    const Vector2 padded = glm::max(size, Viewport()->Size());
    const Vector2 corner = Vector2(content.LocalPosition()) - padded * content.Pivot();
    return Rect::FromMinMax(corner, corner + padded);
}

Vector2 ScrollView::WayBack(Vector2 shift) const {
    Vector2 back(0);
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds().Moved(shift);
    for (const int axis : {0, 1}) {
        // The bounds are never smaller than the view, so at most one gap is positive. A lower edge
        // 30 above the view's gives a way back of -30.
        const float gapBefore = bounds.Min()[axis] - view.Min()[axis];
        const float gapAfter = view.Max()[axis] - bounds.Max()[axis];
        if (m_movement != Movement::Unrestricted && Scrolls(axis) && std::max(gapBefore, gapAfter) > RestDistance) {
            back[axis] = gapBefore > gapAfter ? -gapBefore : gapAfter;
        }
    }
    return back;
}

void ScrollView::MoveContentTo(Vector2 anchoredPosition) {
    const Vector2 now = Content()->AnchoredPosition();
    Content()->SetAnchoredPosition(
        {m_horizontal ? anchoredPosition.x : now.x, m_vertical ? anchoredPosition.y : now.y});
}
