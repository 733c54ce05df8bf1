/*
 * Turns the state of the pointer into events for scene objects. Once a frame Dispatch updates the
 * shared event, finds what lies under the pointer, and passes control to Hover, then Press or
 * Move, then Release, and last the wheel. Press picks the objects that later moves and the release
 * speak to, so these follow the press and not whatever is under the pointer by then. The public
 * queries cast rays of their own and leave the current event alone, while Select may also be
 * called from outside a press.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Raycaster.h"

namespace {

// How far a press may wander and still be a tap, as a fraction of the screen's height.
constexpr float DragThreshold = 0.01f;

// The hovered list holds the object that was hit and all its ancestors, innermost first. Pressed,
// clickable and draggable are set by Press and emptied by Release; the selection outlasts both.
struct State {
    PointerEvent event;
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> draggable;
    Ref<SceneObject> selected;
    bool wasActive = false;
};

PerRun<State> s_state;

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

// Compares the old chain with the new, so moving from one child to its sibling sends an exit to
// the first and an enter to the second, and nothing to their common parent. Exits go out before
// enters.
void Hover(State& state) {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = state.event.hit; object; object = ParentOf(*object)) {
        now.emplace_back(object);
    }
    const std::vector<Ref<SceneObject>> before = std::exchange(state.hovered, now);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::find(now, object) == now.end()) {
            Pointer::Send(object, &IHoverListener::OnPointerExit, state.event);
        }
    }
    for (const Ref<SceneObject>& object : now) {
        if (std::ranges::find(before, object) == before.end()) {
            Pointer::Send(object, &IHoverListener::OnPointerEnter, state.event);
        }
    }
}

void Press(State& state) {
    PointerEvent& event = state.event;
    event.pressPosition = event.position;
    event.delta = Vector2(0);
    event.clicked = nullptr;
    // The three are looked up separately and may differ: a press on a button inside a scrolling
    // list can have the button to click and the list to drag.
    state.pressed = Pointer::NearestListener<IPressListener>(event.hit);
    state.clickable = Pointer::NearestListener<IClickListener>(event.hit);
    state.draggable = Pointer::NearestListener<IDragListener>(event.hit);

    // The selection changes before the press is sent, so the object that loses it hears of that
    // first.
    Pointer::Select(Pointer::NearestListener<ISelectListener>(event.hit));
    Pointer::Send(state.pressed, &IPressListener::OnPointerDown, event);
    Pointer::Send(state.draggable, &IDragListener::OnDragPossible, event);
}

// Climbs from the innermost drag listener outwards and takes the first object with a listener that
// wants this drag. If none does, the innermost one gets it.
Ref<SceneObject> DragTaker(const State& state) {
    const auto wants = [&](const Ref<IDragListener>& listener) { return listener->WantsDrag(state.event); };
    for (Ref<SceneObject> object = state.draggable; object;
         object = Pointer::NearestListener<IDragListener>(ParentOf(*object))) {
        if (std::ranges::any_of(Pointer::ListenersOn<IDragListener>(object), wants)) {
            return object;
        }
    }
    return state.draggable;
}

void BeginDrag(State& state) {
    state.event.isDragging = true;
    state.draggable = DragTaker(state);
    // Once a drag has begun, letting go no longer counts as a click.
    state.clickable = nullptr;
    // An object that loses the pointer to a drag gets its OnPointerUp now, and emptying the field
    // keeps Release from sending it another. If it takes the drag itself, it stays pressed until
    // the release.
    if (state.pressed != state.draggable) {
        Pointer::Send(std::exchange(state.pressed, nullptr), &IPressListener::OnPointerUp, state.event);
    }
    Pointer::Send(state.draggable, &IDragListener::OnBeginDrag, state.event);
}

void Move(State& state) {
    const PointerEvent& event = state.event;
    // On a screen 1000 pixels high a press may wander less than 10 pixels before it turns into a
    // drag.
    const float threshold = DragThreshold * float(Screen::Height());
    if (state.draggable && !event.isDragging && Math::Distance(event.position, event.pressPosition) >= threshold) {
        BeginDrag(state);
    }
    // The move that begins a drag comes through here as well, so OnBeginDrag is followed at once
    // by a first OnDrag.
    if (event.isDragging) {
        Pointer::Send(state.draggable, &IDragListener::OnDrag, event);
    }
}

void Release(State& state) {
    PointerEvent& event = state.event;
    // Both fields are emptied before any listener runs; the copies serve the rest of this release.
    // Listeners hear OnPointerUp first, then a click, then the end of a drag.
    const Ref<SceneObject> clickable = std::exchange(state.clickable, nullptr);
    const Ref<SceneObject> draggable = std::exchange(state.draggable, nullptr);

    Pointer::Send(std::exchange(state.pressed, nullptr), &IPressListener::OnPointerUp, event);
    // It is a click only if the same object would take it where the pointer is let go; sliding off
    // a button before releasing does nothing.
    if (clickable && clickable == Pointer::NearestListener<IClickListener>(event.hit)) {
        event.clicked = clickable;
        event.clickTime = float(Time::UnscaledNow());
        Pointer::Send(clickable, &IClickListener::OnPointerClick, event);
    }
    // The flag is still set during OnPointerUp, so a listener can tell there that a drag is
    // ending, and is cleared by the time of OnEndDrag.
    if (std::exchange(event.isDragging, false)) {
        Pointer::Send(draggable, &IDragListener::OnEndDrag, event);
    }
}

void Dispatch() {
    State& state = *s_state;
    PointerEvent& event = state.event;
    // Must be taken before the position is overwritten, or it would always be zero.
    event.delta = Input::PointerPosition() - event.position;
    event.position = Input::PointerPosition();
    event.wheel = Input::WheelTurn();

    // One more search follows the last activity, so that raycasters see the click that ended it.
    const bool moved = event.delta != Vector2(0);
    const bool isActive = moved || Input::PointerHeld() || Input::PointerWentUp() || event.wheel != Vector2(0);
    // Skips the raycast only when neither this frame nor the last had any activity. The exchange
    // comes first in the condition, so wasActive is updated every frame.
    if (!std::exchange(state.wasActive, isActive) && !isActive) {
        return;
    }

    const std::vector<RaycastHit> hits = Raycaster::RaycastAll(event);
    event.hit = hits.empty() ? nullptr : hits.front().object;
    Hover(state);
    // The frame of a press never counts as a move, however far the pointer jumped. The release is
    // checked apart from this, so a press and release within one frame still make a click.
    if (Input::PointerWentDown()) {
        event.pressCanvas = hits.empty() ? nullptr : hits.front().canvas;
        Press(state);
    } else if (moved) {
        Move(state);
    }
    if (Input::PointerWentUp()) {
        Release(state);
    }
    if (event.wheel != Vector2(0)) {
        Pointer::Send(Pointer::NearestListener<IWheelListener>(event.hit), &IWheelListener::OnWheel, event);
    }
}

// Tells whether a tap at the point would act on the object: the point is on the screen, nothing
// unrelated lies in front, and the control there can be used.
bool TapReaches(const SceneObject& object, Vector2 point) {
    const Ref<SceneObject> hit = Pointer::HitAt(point);
    const Ref<SceneObject> target = Pointer::NearestListener<IClickListener, IPressListener>(hit);
    if (!target || !Rect::FromMinMax(Vector2(0), Vector2(Screen::Size())).Contains(point)) {
        return false;
    }
    const Ref<Selectable> control = target->GetComponent<Selectable>();
    // Either the hit lies inside the object, as with a holder of buttons, or the object is part of
    // the control that was hit, as with the label on a button.
    const bool isRelated = hit->GetTransform()->IsChildOf(object.GetTransform()) ||
                           (control && object.GetTransform()->IsChildOf(target->GetTransform()));
    const Ref<Selectable> own = object.GetComponent<Selectable>();
    // An object that is a control itself must be the one that is hit; another control inside or
    // around it does not count.
    return isRelated && (!control || control->CanBeUsed()) && (!own || own == control);
}

const FrameHook s_dispatch(FramePhase::Input, Dispatch, 10);

} // namespace

const PointerEvent& Pointer::Current() {
    return s_state->event;
}

Ref<SceneObject> Pointer::HitAt(Vector2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<SceneObject>> Pointer::HitsAt(Vector2 screenPoint) {
    // Layouts that are still waiting would leave rectangles at old places, so they are brought up
    // to date before the raycast.
    Layout::Flush();
    PointerEvent probe;
    probe.position = screenPoint;
    std::vector<Ref<SceneObject>> objects;
    for (const RaycastHit& hit : Raycaster::RaycastAll(probe)) {
        objects.push_back(hit.object);
    }
    return objects;
}

Ref<SceneObject> Pointer::TapTargetAt(Vector2 screenPoint) {
    return NearestListener<IClickListener, IPressListener>(HitAt(screenPoint));
}

// Tries a grid of 25 points on each rectangle, the centre first and then (0.25, 0.5), so a control
// that is partly covered can still be found by a free spot. Gives nothing for an inactive object
// or when no point reaches it.
std::optional<Vector2> Pointer::FindTapPoint(const SceneObject& object) {
    static constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    Layout::Flush();
    for (const Ref<RectTransform>& rect : object.GetComponentsInChildren<RectTransform>()) {
        // Below the object itself, rectangles without a widget are passed over.
        if (rect->GetSceneObject() != &object && !rect->GetComponent<Widget>()) {
            continue;
        }
        for (const float y : Fractions) {
            for (const float x : Fractions) {
                const Vector2 point = rect->LocalToScreen(rect->LocalRect().PointAt({x, y}));
                if (TapReaches(object, point)) {
                    return point;
                }
            }
        }
        // Only a holder without a size of its own is tapped through its children.
        if (rect->GetSceneObject() == &object && rect->Width() > 0 && rect->Height() > 0) {
            break;
        }
    }
    return std::nullopt;
}

Ref<SceneObject> Pointer::Selected() {
    return s_state->selected;
}

void Pointer::Select(Ref<SceneObject> object) {
    // Stored before the events go out, so a listener that asks for Selected already gets the new
    // object. Selecting the same object again sends nothing.
    const Ref<SceneObject> before = std::exchange(s_state->selected, object);
    if (before != object) {
        Send(before, &ISelectListener::OnDeselect);
        Send(object, &ISelectListener::OnSelect);
    }
}
