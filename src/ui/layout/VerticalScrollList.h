#pragma once

#include "engine/ui/scrolling/ScrollView.h"

// Stacks what is added to it from the top, and scrolls to the newest.
class VerticalScrollList : public ScrollView {
    DESCRIBED(VerticalScrollList, ScrollView)

public:
    void Add(RectTransform* element);

private:
    void OnAwake() override;

    // The local y of the next element's top.
    float m_nextElementY = 0;
    float m_contentHeight = 0;
};
