#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class Canvas;
class SceneObject;

// The pointer as listeners see it. Positions are screen pixels from the lower left.
struct PointerEvent {
    Vector2 position{0};
    // Since the last frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    // In notches.
    Vector2 wheel{0};
    bool isDragging = false;
    // The topmost thing under the pointer.
    Ref<SceneObject> hit;
    // The canvas that the press landed on.
    Ref<Canvas> pressCanvas;
    // What the latest click went to, and when, in unscaled time. They stay until the next press.
    Ref<SceneObject> clicked;
    float clickTime = 0;
};

// A component implements any of the interfaces below to hear the pointer. Each kind of event goes to the nearest
// object, from the one that was hit upwards, with an enabled listener of that kind, and there to all of them. A gesture
// runs: down; begin drag and at most one drag a frame; up; click; end drag.

class IPressListener {
public:
    virtual ~IPressListener() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, wherever the pointer is by then, and at once when another object takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickListener {
public:
    virtual ~IClickListener() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Unlike the others, these reach every object on the way up.
class IHoverListener {
public:
    virtual ~IHoverListener() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragListener {
public:
    virtual ~IDragListener() = default;
    // A press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    // Declining offers the drag to the listeners above; if all decline, the nearest gets it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelListener {
public:
    virtual ~IWheelListener() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

// An object is selected by a press on it, until a press elsewhere.
class ISelectListener {
public:
    virtual ~ISelectListener() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};
