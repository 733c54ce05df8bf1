#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/ui/Widget.h"

class Camera;

// Keeps its rectangle to the part of the screen that is free of notches, which on our devices is all of its parent.
class SafeAreaAdjust : public Widget {
    DESCRIBED(SafeAreaAdjust, Widget)

    void OnStart() override { Adjust(); }
    void OnResized() override { Adjust(); }
    void Adjust();

    bool m_isAdjusting = false;
};

// Reaches past the safe area above it, to the edges of the screen.
class UIMapToFullscreen : public Behaviour {
    DESCRIBED(UIMapToFullscreen, Behaviour)

    void OnStart() override;
};

// Gives the canvas beside it the interface's camera or, failing that, the main one.
class UICameraToCanvasSetter : public SceneBehaviour {
    DESCRIBED(UICameraToCanvasSetter, SceneBehaviour)

public:
    static Ref<Camera> FindCamera();

private:
    void OnStart() override;
};
