#pragma once

#include "engine/scene/Behaviour.h"

class Button;
class ScrollView;

// Arrows at the ends of a sideways scroll view, each shown while more lies beyond its end: a tap on one moves the
// content on by most of a view.
class UIScrollHints : public Behaviour {
    DESCRIBED(UIScrollHints, Behaviour)

public:
    void ScrollBack() { ScrollBy(-1); }
    void ScrollOn() { ScrollBy(1); }

private:
    void OnStart() override;
    void OnFrame() override;
    // How far the content can move, in views; 0 when all of it is in view.
    float Overflow() const;
    void ScrollBy(int direction);

    Ref<ScrollView> m_scrollView;
    // At the left end and at the right.
    Ref<Button> m_back;
    Ref<Button> m_on;
};
