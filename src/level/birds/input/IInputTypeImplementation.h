#pragma once

#include "engine/base/Signal.h"
#include "engine/base/Vector.h"

enum class InputType { None, DragToShoot };

// The player's way of shooting, as the rest of a level sees it. Points are screen pixels.
class IInputTypeImplementation {
public:
    virtual ~IInputTypeImplementation() = default;

    virtual ::InputType InputType() const = 0;
    virtual void Update() = 0;

    virtual void OnPointerDown(Vector2 point) = 0;
    virtual void OnPointerUp(Vector2 point) = 0;
    virtual void OnEndDrag(Vector2 point) = 0;
    virtual void OnStartDrag(Vector2 point) = 0;
    virtual void OnDrag(Vector2 point) = 0;

    // Whether letting go now would launch the bird.
    virtual bool ValidMove() const = 0;
    virtual bool IsTouchActive() const = 0;
    // Of the last simulated launch: its unit direction, and where in the world it ended.
    virtual Vector2 DragDirection() const = 0;
    virtual Vector2 LastHitPosition() const = 0;

    // Ends the drag as if the finger had lifted.
    virtual void Reset() = 0;
    // Ends the drag without a shot.
    virtual void ResetBird() = 0;

    // Locks nest. No drag starts while one is held.
    virtual void LockInput() = 0;
    virtual void ReleaseInput() = 0;

    // True when a drag begins, and false when it ends.
    virtual Signal<bool>& OnTouchActive() = 0;
};
