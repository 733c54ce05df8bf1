#pragma once

#include "engine/ui/scrolling/ScrollView.h"

// A scroll view that only follows drags which began on a canvas with a camera.
class ExtendedScrollRect : public ScrollView {
    DESCRIBED(ExtendedScrollRect, ScrollView)

public:
    Vector2 ContentDragStartPosition() const { return DragStartPosition(); }
    void SetContentDragStartPosition(Vector2 position) { SetDragStartPosition(position); }

    void OnDrag(const PointerEvent& event) override;
};

class MainNavigationNestedScroll : public ExtendedScrollRect {
    DESCRIBED(MainNavigationNestedScroll, ExtendedScrollRect)
};
