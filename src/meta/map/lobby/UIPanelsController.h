#pragma once

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

class RectTransform;

class IUIPanelsController {
public:
    virtual ~IUIPanelsController() = default;

    virtual void ShowPanels() = 0;
    virtual void HidePanels() = 0;
};

// Slides the lobby's eight panels off the screen and back, each towards the side of its pivot and by its own size. It
// does not remember where they are, so calls must come in pairs.
class UIPanelsController : public Behaviour, public IUIPanelsController {
    DESCRIBED(UIPanelsController, Behaviour)

public:
    void ShowPanels() override { SlidePanels(true); }
    void HidePanels() override { SlidePanels(false); }

private:
    struct Slide {
        RoutineHandle routine;
        Vector2 end{0};
    };

    void SlidePanels(bool show);
    void SlidePanel(const Ref<RectTransform>& panel, bool show, float margin);
    Routine AnimateSlide(Ref<RectTransform> panel, Vector2 end, Curve curve, float delay);

    Ref<RectTransform> m_topLeft;
    Ref<RectTransform> m_topCenter;
    Ref<RectTransform> m_topRight;
    Ref<RectTransform> m_middleLeft;
    Ref<RectTransform> m_middleRight;
    Ref<RectTransform> m_bottomLeft;
    Ref<RectTransform> m_bottomCenter;
    Ref<RectTransform> m_bottomRight;
    // The curves run from 0 to 1 over real seconds.
    float m_showDelay = 0;
    Curve m_showCurve;
    float m_hideDelay = 0;
    Curve m_hideCurve;
    // How much further the two side panels go.
    float m_safeAreaMargin = 70;
    std::map<Ref<RectTransform>, Slide> m_slides;
};
